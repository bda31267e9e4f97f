/*
 * Opens a library through SDL and keeps its handle, which later lookups go through; failure comes
 * back as false or null, with the reason in the caller's string.
 */
#include "platform/sdl/shared_library.h"

#include <SDL.h>

namespace platform {

bool SharedLibrary::load(std::initializer_list<const char*> names, std::string& error) {
  // With a handle already held, names and error are left untouched.
  if (handle_) return true;
  error.clear();
  for (const char* name : names) {
    handle_ = SDL_LoadObject(name);
    if (handle_) return true;
    error += (error.empty() ? "" : "; ") + std::string(SDL_GetError());
  }
  return false;
}

void* SharedLibrary::lookup(const char* name, std::string& error) const {
  void* fn = handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
  if (!fn) error = std::string("no function ") + name + (handle_ ? " in the library" : ": no library loaded");
  return fn;
}

} // namespace platform
