/*
 * Runs the picture server as a child process, reads its window handle from a pipe and steers it
 * with window messages. If a step of the start fails, window_ stays null. The destructor asks the
 * server to end and terminates it if it is still running after kEndWaitMs.
 */
#include "PictureServer.h"

#include <cstdint>
#include <string>

namespace {

constexpr wchar_t kServerProgram[] = L"vantel_accessible_picture_server.exe";
constexpr DWORD kEndWaitMs = 5000;

// The server sits beside the test program.
std::wstring serverPath() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1) + kServerProgram;
}

// The server's first line, its window's handle; empty if it ended without one.
std::string firstLine(HANDLE output) {
    std::string line;
    char byte = 0;
    DWORD read = 0;
    while (ReadFile(output, &byte, 1, &read, nullptr) && read == 1 && byte != '\n') {
        line.push_back(byte);
    }
    return line;
}

} // namespace

PictureServer::PictureServer() {
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0)) {
        return;
    }
    // Both ends were made inheritable; the server needs only the writing one.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writing;
    // CreateProcessW may change its command line, so it needs a writable string.
    std::wstring path = serverPath();
    const bool started = CreateProcessW(path.c_str(), path.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process_);
    // Must come before reading: while this process holds a writing end, a server that ends without
    // a line would leave ReadFile waiting.
    CloseHandle(writing);
    const std::string handle = started ? firstLine(reading) : std::string();
    CloseHandle(reading);
    if (!handle.empty()) {
        // The line is the handle as a decimal number; window handles are valid across processes.
        window_ = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(handle)));
    }
}

PictureServer::~PictureServer() {
    if (!process_.hProcess) {
        return;
    }
    if (window_) {
        PostMessageW(window_, kEndServing, 0, 0);
    }
    if (WaitForSingleObject(process_.hProcess, kEndWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

void PictureServer::command(PictureCommand command) const {
    SendMessageW(window_, command, 0, 0);
}
