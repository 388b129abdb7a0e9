#pragma once
#include <memory>
#include <vector>

namespace engine {
class Template;
}

// A group of visitor templates that spawns from a popularity level on.
struct RatingBasedCustomer {
    // Adds the type to the content registry.
    static void Register();

    // The popularity level the group needs; 0 or less means always.
    int requiredPopularityLevel = 0;
    // The visitor templates of the group.
    std::vector<std::shared_ptr<engine::Template>> spawnableCustomers;
};
