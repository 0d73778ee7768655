/*
 * Makes a uniquely named directory under the system's temporary path, fills it from the checkout
 * on request, and removes it with its contents when the object dies.
 */
#include "support/profile_dir.h"

#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

ProfileDir::ProfileDir(bool from_checkout)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "profiles-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the pattern holds the
    // real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a directory for profiles");
    }
    path_ = pattern;
    if (from_checkout) {
        std::filesystem::copy(source_path("profiles"), path_);
    }
}

ProfileDir::~ProfileDir()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ProfileDir::write(const std::string& name, const std::string& text) const
{
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

void ProfileDir::remove(const std::string& name) const
{
    std::filesystem::remove(path_ / name);
}

void ProfileDir::enter() const
{
    std::filesystem::current_path(path_);
}
