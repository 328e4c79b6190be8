#pragma once

#include <cstddef>
#include <cstdint>

// The fuzzer's input read front to back; bytes past the end read as 0, so that every input,
// however short, describes a whole screen and run.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    int32_t InRange(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(Word() % static_cast<uint32_t>(high - low + 1));
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};
