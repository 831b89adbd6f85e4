#pragma once

#include "platform/smallblockallocator.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// The owning storage of the model's lists of names. It grows from empty to one
// element and otherwise by the smaller of its capacity and 512, every allocation
// rounded up to a multiple of 4: capacities run 4, 8, 16 ... 512, 1024, 1536, so
// large stores reallocate rarely without over-allocating.
template <class T>
class CountedArray {
public:
    CountedArray() = default;
    CountedArray(const CountedArray& other) { CopyFrom(other); }
    CountedArray(CountedArray&& other) noexcept
        : items_(std::move(other.items_)), capacity_(std::exchange(other.capacity_, 0))
    {
        other.items_.clear();
    }
    ~CountedArray() = default;

    CountedArray& operator=(const CountedArray& other)
    {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    CountedArray& operator=(CountedArray&& other) noexcept
    {
        if (this != &other) {
            items_ = std::move(other.items_);
            capacity_ = std::exchange(other.capacity_, 0);
            other.items_.clear();
        }
        return *this;
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::size_t capacity() const { return capacity_; }

    T& operator[](std::size_t index) { return items_[index]; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Stores the element at the index, moving the later elements up by one.
    // Returns the stored element.
    T& InsertAt(std::size_t index, T element)
    {
        CheckIndex(index, size() + 1);
        if (size() == capacity_) Allocate(GrownCapacity(capacity_));
        return *items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
    }
    T& Add(T element) { return InsertAt(size(), std::move(element)); }

    // Frees the element and moves the later elements down by one.
    void RemoveAt(std::size_t index)
    {
        CheckIndex(index, size());
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void Reserve(std::size_t n)
    {
        if (capacity_ < n) Allocate(n);
    }

    // Takes the capacity that adding elements one at a time up to n would
    // reach, in one allocation: a store adding 10^5 names one at a time would
    // copy its array two hundred times.
    void ReserveAsGrowing(std::size_t n)
    {
        std::size_t capacity = capacity_;
        while (capacity < n) capacity = Rounded(GrownCapacity(capacity));
        Reserve(capacity);
    }

    // Frees every element; the storage stays.
    void RemoveAll() { items_.clear(); }

    // Frees every element and the storage.
    void Free()
    {
        Items().swap(items_);
        capacity_ = 0;
    }

private:
    static void CheckIndex(std::size_t index, std::size_t limit)
    {
        if (index >= limit) throw std::out_of_range("counted array index out of range");
    }

    static std::size_t Rounded(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

    static std::size_t GrownCapacity(std::size_t capacity)
    {
        return capacity == 0 ? 1 : capacity + std::min<std::size_t>(capacity, 512);
    }

    void Allocate(std::size_t n)
    {
        capacity_ = Rounded(n);
        items_.reserve(capacity_);
    }

    void CopyFrom(const CountedArray& other)
    {
        RemoveAll();
        Reserve(other.size());
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    }

    // Most lists are short: a definition's disciplines, an item's properties.
    using Items = std::vector<T, vx::SmallBlockAllocator<T>>;

    Items items_;
    std::size_t capacity_ = 0;
};
