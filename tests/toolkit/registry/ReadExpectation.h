#pragma once

#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/TRegistry.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <variant>

// What both settings stores' suites check a value's reading with.

// The text of the registry error that `call` raises; "no error" when it raises none.
std::string messageOf(const auto& call) {
    try {
        call();
    } catch (const ERegistryException& error) {
        return error.Message();
    }
    return "no error";
}

struct Message {
    const char* text;
};

using ReadResult = std::variant<std::int32_t, Message>;

// The value read as an integer and as a flag gives the number, or raises the error, expected.
inline void expectReadAs(const TRegistry& registry, const std::string& name,
                         const ReadResult& expected) {
    if (const auto* number = std::get_if<std::int32_t>(&expected)) {
        EXPECT_EQ(registry.ReadInteger(name), *number);
        EXPECT_EQ(registry.ReadBool(name), *number != 0);
    } else {
        const std::string text = std::get<Message>(expected).text;
        EXPECT_EQ(messageOf([&] { registry.ReadInteger(name); }), text);
        EXPECT_EQ(messageOf([&] { registry.ReadBool(name); }), text);
    }
}
