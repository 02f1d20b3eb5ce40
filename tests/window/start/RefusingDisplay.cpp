#include "RefusingDisplay.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kSocketFolder = "/tmp/.X11-unix";
constexpr int kFirstNumber = 4700; // far above the displays of a desktop or a test run
constexpr int kNumbersTried = 200;
constexpr std::uint8_t kSetupFailed = 0;
constexpr std::uint16_t kProtocolMajor = 11;

// The server's answer to a connection it will not take: the failure, its reason padded to four
// bytes, in the byte order the client announced in its first byte.
std::vector<std::uint8_t> refusal(const std::string& reason, bool littleEndian) {
    const std::size_t padded = (reason.size() + 3) / 4 * 4;
    std::vector<std::uint8_t> reply{kSetupFailed, static_cast<std::uint8_t>(reason.size())};
    const auto put16 = [&reply, littleEndian](std::uint16_t value) {
        const auto low = static_cast<std::uint8_t>(value & 0xFF);
        const auto high = static_cast<std::uint8_t>(value >> 8);
        reply.push_back(littleEndian ? low : high);
        reply.push_back(littleEndian ? high : low);
    };
    put16(kProtocolMajor);
    put16(0);
    put16(static_cast<std::uint16_t>(padded / 4));
    reply.insert(reply.end(), reason.begin(), reason.end());
    reply.resize(8 + padded, 0);
    return reply;
}

} // namespace

RefusingDisplay::RefusingDisplay(std::string reason) : reason_(std::move(reason)) {
    // A machine without an X server may lack the folder of the displays' sockets.
    if (::mkdir(kSocketFolder, 01777) == 0) {
        ::chmod(kSocketFolder, 01777);
    }
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    for (int number = kFirstNumber; number < kFirstNumber + kNumbersTried; ++number) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = std::string(kSocketFolder) + "/X" + std::to_string(number);
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            number_ = number;
            socketPath_ = path;
            break;
        }
    }
    if (socketPath_.empty() || ::listen(listening_, 4) != 0) {
        throw std::runtime_error("no display socket could be made");
    }
    server_ = std::thread([this] {
        for (int client; (client = ::accept(listening_, nullptr, nullptr)) >= 0;) {
            refuse(client);
        }
    });
}

RefusingDisplay::~RefusingDisplay() {
    ::shutdown(listening_, SHUT_RDWR);
    server_.join();
    ::close(listening_);
    ::unlink(socketPath_.c_str());
}

void RefusingDisplay::refuse(int client) const {
    std::array<std::uint8_t, 4096> request{};
    const ssize_t count = ::read(client, request.data(), request.size());
    if (count > 0) {
        const auto reply = refusal(reason_, request[0] == 'l');
        [[maybe_unused]] const ssize_t written = ::write(client, reply.data(), reply.size());
    }
    ::close(client);
}
