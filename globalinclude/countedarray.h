#pragma once

#include "platform/smallblocks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

// The owning storage of the model's lists of names. It grows from empty to one
// element and otherwise by the smaller of its capacity and 512, every allocation
// rounded up to fill its small block: capacities run 4, 8, 16 ... 512, 1024,
// 1536 for elements of 4 bytes and 2, 4, 8 ... for elements of 8, so large
// stores reallocate rarely without over-allocating, and the list of one name
// that most definitions hold takes the smallest block that fits it.
//
// Every definition of a library carries several of these lists, most of them
// empty, so the array itself is one pointer: its count and capacity lie in front
// of the elements, in the one block that a list with elements takes anyway.
template <class T>
class CountedArray {
    // Elements are moved when the array grows or an element is inserted or
    // removed; a move that could fail halfway would leave elements lost.
    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);

public:
    CountedArray() = default;
    CountedArray(const CountedArray& other) { CopyFrom(other); }
    CountedArray(CountedArray&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    ~CountedArray() { Free(); }

    CountedArray& operator=(const CountedArray& other)
    {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    CountedArray& operator=(CountedArray&& other) noexcept
    {
        if (this != &other) {
            Free();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }

    std::size_t size() const { return block_ ? block_->size : 0; }
    bool empty() const { return size() == 0; }
    std::size_t capacity() const { return block_ ? block_->capacity : 0; }

    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }

    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }

    // Stores the element at the index, moving the later elements up by one.
    // Returns the stored element.
    T& InsertAt(std::size_t index, T element)
    {
        CheckIndex(index, size() + 1);
        if (size() == capacity()) Allocate(GrownCapacity(capacity()));
        T* const items = data();
        const std::size_t count = block_->size;
        if (index == count) {
            ::new (static_cast<void*>(items + count)) T(std::move(element));
        } else {
            ::new (static_cast<void*>(items + count)) T(std::move(items[count - 1]));
            std::move_backward(items + index, items + count - 1, items + count);
            items[index] = std::move(element);
        }
        ++block_->size;
        return items[index];
    }
    T& Add(T element) { return InsertAt(size(), std::move(element)); }

    // Frees the element and moves the later elements down by one.
    void RemoveAt(std::size_t index)
    {
        CheckIndex(index, size());
        T* const items = data();
        std::move(items + index + 1, items + block_->size, items + index);
        std::destroy_at(items + --block_->size);
    }

    void Reserve(std::size_t n)
    {
        if (capacity() < n) Allocate(n);
    }
    // Takes the capacity that adding elements one at a time up to n would
    // reach, in one allocation: a store adding 10^5 names one at a time would
    // copy its array two hundred times.
    void ReserveAsGrowing(std::size_t n)
    {
        std::size_t grown = capacity();
        while (grown < n) grown = Rounded(GrownCapacity(grown));
        Reserve(grown);
    }

    // Frees every element; the storage stays.
    void RemoveAll()
    {
        if (block_ == nullptr) return;
        std::destroy_n(data(), block_->size);
        block_->size = 0;
    }
    // Frees every element and the storage.
    void Free() noexcept
    {
        if (block_ == nullptr) return;
        std::destroy_n(data(), block_->size);
        Release(block_);
        block_ = nullptr;
    }

private:
    struct Header {
        std::size_t size;
        std::size_t capacity;
    };
    // The elements follow the header without a gap.
    static_assert(alignof(T) <= alignof(Header) || sizeof(Header) % alignof(T) == 0);
    // Beyond this the bytes of a block, rounded up, would overflow.
    static constexpr std::size_t kMostElements = (SIZE_MAX - sizeof(Header) - vx::kSmallBlockGranule) / sizeof(T);

    static void CheckIndex(std::size_t index, std::size_t limit)
    {
        if (index >= limit) throw std::out_of_range("counted array index out of range");
    }
    // The capacity that fills the block that n elements need.
    static std::size_t Rounded(std::size_t n)
    {
        if (n > kMostElements) throw std::length_error("counted array too long");
        constexpr std::size_t step = vx::kSmallBlockGranule;
        return ((BytesFor(n) + step - 1) / step * step - sizeof(Header)) / sizeof(T);
    }
    static std::size_t GrownCapacity(std::size_t capacity)
    {
        return capacity == 0 ? 1 : capacity + std::min<std::size_t>(capacity, 512);
    }
    static std::size_t BytesFor(std::size_t capacity) { return sizeof(Header) + capacity * sizeof(T); }
    static T* ItemsOf(Header* block) { return reinterpret_cast<T*>(block + 1); }
    static void Release(Header* block) noexcept { vx::ReleaseSmallBlock(block, BytesFor(block->capacity)); }

    T* data() const { return block_ ? ItemsOf(block_) : nullptr; }

    // A new block of the rounded capacity, the elements moved into it.
    void Allocate(std::size_t n)
    {
        const std::size_t rounded = Rounded(n);
        auto* const grown = ::new (vx::AllocateSmallBlock(BytesFor(rounded))) Header{size(), rounded};
        if (block_ != nullptr) {
            std::uninitialized_move_n(data(), block_->size, ItemsOf(grown));
            std::destroy_n(data(), block_->size);
            Release(block_);
        }
        block_ = grown;
    }

    void CopyFrom(const CountedArray& other)
    {
        RemoveAll();
        Reserve(other.size());
        if (block_ == nullptr) return;
        std::uninitialized_copy_n(other.data(), other.size(), data());
        block_->size = other.size();
    }

    Header* block_ = nullptr;
};
