/*
 * Lists the stored names and reads numbers and flags through as<T>(), turning its pointer into an
 * optional copy, so the result stays valid when values_ changes later.
 */
#include "engine/fields.h"

namespace engine {

std::vector<std::string> Fields::names() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [name, value] : values_) out.push_back(name);
  return out;
}

std::optional<double> Fields::number(const std::string& name) const {
  const double* d = as<double>(name);
  return d ? std::optional<double>(*d) : std::nullopt;
}

std::optional<bool> Fields::flag(const std::string& name) const {
  const bool* b = as<bool>(name);
  return b ? std::optional<bool>(*b) : std::nullopt;
}

} // namespace engine
