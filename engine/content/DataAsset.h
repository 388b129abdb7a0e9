#pragma once
#include <string>

namespace engine {

// Base of typed records authored as content files (item data, monster data, ...).
class DataAsset {
public:
    virtual ~DataAsset() = default;
    // The asset's name (its file name without folder and extension).
    const std::string& name() const { return name_; }
    // The content path it was loaded from.
    const std::string& path() const { return path_; }

protected:
    // Names an asset made at run time as if it had been loaded from this path.
    void SetPath(const std::string& path)
    {
        path_ = path;
        name_ = path.substr(path.rfind('/') + 1);
    }

private:
    std::string name_;
    std::string path_;

    friend class Assets;
};

} // namespace engine
