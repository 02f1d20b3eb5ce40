#pragma once

// A pipe for one-byte signals between the test and its children.
class SignalPipe {
public:
    SignalPipe();
    ~SignalPipe();

    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    void send() const;
    // Waits for a byte; false once every writing end is closed.
    bool receive() const;
    void closeWritingEnd();
    void closeReadingEnd();

private:
    int ends_[2] = {-1, -1};
};
