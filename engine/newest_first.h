// A list that shows its newest line first, like the history and the event log, kept oldest first
// so that a new line costs the same however long the game has run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace corvantis {

template <typename T>
class NewestFirstList {
public:
    // The new line becomes line 0.
    void InsertFirst(T item) { items_.push_back(std::move(item)); }
    // Line `index` counted from the newest.
    void RemoveAt(std::size_t index) {
        items_.erase(items_.end() - 1 - static_cast<std::ptrdiff_t>(index));
        ++edits_;
    }
    void Clear() {
        items_.clear();
        ++edits_;
    }
    // Goes up with every change but a new line on top: a view that showed the list when it
    // stood at the same count knows that the lines it shows are still there, under any new ones.
    std::uint64_t Edits() const { return edits_; }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // 0 is the newest line.
    const T& operator[](std::size_t index) const { return items_[items_.size() - 1 - index]; }
    const T& front() const { return items_.back(); }
    // Newest first.
    auto begin() const { return items_.rbegin(); }
    auto end() const { return items_.rend(); }
    const std::vector<T>& OldestFirst() const { return items_; }

private:
    std::vector<T> items_;
    std::uint64_t edits_ = 0;
};

}  // namespace corvantis
