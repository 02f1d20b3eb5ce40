#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/TRegistry.h"

#include <cstdlib>
#include <iostream>
#include <string>

// Stores an integer under a key of the user's own registry, or prints the one stored there, as
// the program's settings do: the check of what other Windows tools see of them.
// Usage: vantel_registry_value KEY NAME [INTEGER]
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: vantel_registry_value KEY NAME [INTEGER]\n";
        return 2;
    }
    TRegistry registry;
    if (!registry.OpenKey(argv[1], argc == 4)) {
        std::cerr << "cannot open " << argv[1] << "\n";
        return 1;
    }
    try {
        if (argc == 4) {
            registry.WriteInteger(argv[2], std::stoi(argv[3]));
        } else {
            std::cout << registry.ReadInteger(argv[2]) << "\n";
        }
    } catch (const ERegistryException& error) {
        std::cerr << error.Message() << "\n";
        return 1;
    }
    return 0;
}
