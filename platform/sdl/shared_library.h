#pragma once
// A shared library opened when it is first needed rather than linked into
// the program, so that starting the window does not load and relocate what
// its first frame does not use (SDL_mixer and its codecs pull in some twenty
// libraries). Functions are looked up by name, typed from the library's own
// header: `lib.bind(open, "Mix_OpenAudio")` with `decltype(&Mix_OpenAudio) open`.
#include <initializer_list>
#include <string>

namespace platform {

class SharedLibrary {
public:
  // A loaded library stays loaded until the process ends: what it keeps in
  // its own globals (a decoder's tables) must not turn into leaks.
  SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Loads the first of `names` (sonames, tried in order) that loads; false
  // with `error` saying what each attempt said.
  bool load(std::initializer_list<const char*> names, std::string& error);
  bool loaded() const { return handle_ != nullptr; }

  // The function `name` of the loaded library as `fn`; false (and `fn` null)
  // when it has none.
  template <class F> bool bind(F*& fn, const char* name, std::string& error) {
    fn = reinterpret_cast<F*>(lookup(name, error));
    return fn != nullptr;
  }

private:
  void* lookup(const char* name, std::string& error) const;
  void* handle_ = nullptr;
};

} // namespace platform
