#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A resource's type or name: a number, or a text when the number is 0.
struct ResourceId {
    std::uint16_t number = 0;
    std::string text;

    bool operator==(const ResourceId&) const = default;
};

struct Resource {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

// The resources of a compiled Windows resource file (.res), in their order.
class ResourceFile {
public:
    explicit ResourceFile(const std::filesystem::path& path);

    // The resource of that type and name, or null.
    const Resource* find(const ResourceId& type, const ResourceId& name) const;
    std::vector<const Resource*> ofType(const ResourceId& type) const;

private:
    std::vector<Resource> resources_;
};
