// A list of text lines that either keeps insertion order or keeps its lines in ascending text
// order, like the list boxes the computer players rank their moves in.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace corvantis {

class TextList {
public:
    enum class Order { Insertion, Sorted };

    explicit TextList(Order order = Order::Insertion) : order_(order) {}

    void Add(std::string line) {
        if (order_ == Order::Sorted) {
            lines_.insert(std::upper_bound(lines_.begin(), lines_.end(), line), std::move(line));
        } else {
            lines_.push_back(std::move(line));
        }
    }
    // Replaces every line; a sorted list orders them as adding them one by one would.
    void Assign(std::vector<std::string> lines) {
        lines_ = std::move(lines);
        if (order_ == Order::Sorted) std::stable_sort(lines_.begin(), lines_.end());
    }
    void InsertFirst(std::string line) { lines_.insert(lines_.begin(), std::move(line)); }
    void RemoveAt(std::size_t index) { lines_.erase(lines_.begin() + static_cast<long>(index)); }
    void Clear() { lines_.clear(); }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t index) const { return lines_[index]; }
    const std::vector<std::string>& lines() const { return lines_; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    Order order_;
    std::vector<std::string> lines_;
};

}  // namespace corvantis
