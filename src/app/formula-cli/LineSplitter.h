// Cuts a byte stream, handed over block by block, into lines ended by '\n' (the last one
// may have none), keeping at most `limit` bytes of a line not yet complete. A longer line
// is handed on as over-long, without its text, and the rest of it is skipped as it streams
// by; the next line starts afresh. So the memory a stream takes is one block plus `limit`,
// whatever the stream holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fli::tool {

class LineSplitter {
public:
    explicit LineSplitter(std::size_t limit) : limit_(limit) {}

    // Calls line(std::string_view text, bool overLong) for every line that `block` ends;
    // `text` is empty for an over-long line.
    template <typename OnLine> void feed(std::string_view block, OnLine&& line) {
        for (std::size_t end; (end = block.find('\n')) != std::string_view::npos;) {
            take(block.substr(0, end), line);
            block.remove_prefix(end + 1);
        }
        keep(block);
    }

    // At the end of the stream: the last line, when it has no '\n'.
    template <typename OnLine> void finish(OnLine&& line) {
        if (overLong_ || !partial_.empty()) take({}, line);
    }

private:
    template <typename OnLine> void take(std::string_view end, OnLine& line) {
        if (!overLong_ && partial_.empty()) { // the whole line is in this block: no copy
            if (end.size() > limit_)
                line(std::string_view(), true);
            else
                line(end, false);
            return;
        }
        keep(end);
        if (overLong_)
            line(std::string_view(), true);
        else
            line(std::string_view(partial_), false);
        partial_.clear();
        overLong_ = false;
    }

    void keep(std::string_view part) {
        if (overLong_) return;
        if (part.size() > limit_ - partial_.size()) {
            overLong_ = true;
            partial_.clear();
            return;
        }
        partial_.append(part);
    }

    std::size_t limit_;
    std::string partial_; // the start of a line that the next block goes on with
    bool overLong_ = false;
};

} // namespace fli::tool
