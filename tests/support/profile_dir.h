// A directory of profile files for one test, made from the checkout's profiles or from nothing.
#pragma once

#include <filesystem>
#include <string>

class ProfileDir {
public:
    /// An empty directory; with `from_checkout`, one holding a copy of every profile of the checkout.
    explicit ProfileDir(bool from_checkout = false);
    ~ProfileDir();
    ProfileDir(const ProfileDir&) = delete;
    ProfileDir& operator=(const ProfileDir&) = delete;

    /// Writes `text` as the file `name`, and gives its path.
    std::string write(const std::string& name, const std::string& text) const;
    void remove(const std::string& name) const;
    /// Makes this the working directory, where the driver looks for its profiles.
    void enter() const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
