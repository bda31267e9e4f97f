#pragma once
// The fields the scene data gives one behaviour (its entry in "behaviours"
// without the "name"), as the behaviour's factory reads them: each field a
// text, a number, true or false, or a list of texts. A field of any other
// kind (null, an object, a list of other things) is there, but reads as none
// of these, so the factory reports it as of the wrong type.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Fields {
public:
  struct Other {}; // a value of none of the kinds below
  using Value = std::variant<Other, bool, double, std::string, std::vector<std::string>>;

  void set(const std::string& name, Value value) { values_[name] = std::move(value); }

  bool has(const std::string& name) const { return values_.count(name) != 0; }
  bool empty() const { return values_.empty(); }
  // Every field's name, in name order.
  std::vector<std::string> names() const;
  // The field's value when it is of that kind; nullptr / none when it is
  // missing or of another kind.
  const std::string* text(const std::string& name) const { return as<std::string>(name); }
  std::optional<double> number(const std::string& name) const;
  std::optional<bool> flag(const std::string& name) const;
  const std::vector<std::string>* texts(const std::string& name) const {
    return as<std::vector<std::string>>(name);
  }

private:
  template <class T> const T* as(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }
  std::map<std::string, Value> values_;
};

} // namespace engine
