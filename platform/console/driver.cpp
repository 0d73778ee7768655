#include "driver.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace console {
namespace {

constexpr const char* kLibrary = "liboltswitch.so";

/// Where the library lies, seen from the program.
constexpr const char* kLibraryPath = LIBRARY_FROM_PROGRAM;

template <typename Function>
Function* entry(void* library, const char* name)
{
    void* address = dlsym(library, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string(kLibrary) + " has no " + name);
    }
    return reinterpret_cast<Function*>(address);
}

} // namespace

Driver load_driver()
{
    // Every host function must be there now, not at its first call; the driver is never unloaded.
    const std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / kLibraryPath).string();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(dlerror());
    }
    return {.switch_init = entry<int()>(library, "switch_init"),
            .switch_cmd_init = entry<int()>(library, "switch_cmd_init")};
}

} // namespace console
