/*
 * Sends a debug line to standard error, a log file and an in-memory list, whichever are switched
 * on. One shared state object holds the switches, the path and the open file. The setters change
 * that state, and debug consults it for each line, so a new path opens no file until the next line
 * is written.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct log_state {
    std::mutex m;
    std::string path;
    std::FILE* file = nullptr;
    bool file_failed = false;
    bool to_stderr = true;
    bool capture = false;
    std::vector<std::string> lines;

    ~log_state() {
        if (file) std::fclose(file);
    }
};

// Built on the first call, so logging already works while other static objects are being
// constructed.
log_state& state() {
    static log_state s;
    return s;
}

}  // namespace

void debug(std::string_view line) {
    log_state& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    if (s.to_stderr) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    // An empty path means no file. A failed open is remembered, so later lines don't retry it
    // until set_log_file clears the flag.
    if (!s.file && !s.file_failed && !s.path.empty()) {
        // One run, one log: the file starts afresh when first written.
        s.file = std::fopen(s.path.c_str(), "wb");
        if (!s.file) s.file_failed = true;
    }
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);  // the last lines before a crash are the useful ones
    }
    if (s.capture) s.lines.emplace_back(line);
}

void set_log_file(const std::string& path) {
    log_state& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    // Reopening the same path would truncate what this run has already written.
    if (s.file && path == s.path) return;
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.file_failed = false;
    s.path = path;
}

void set_log_stderr(bool on) {
    log_state& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    s.to_stderr = on;
}

void set_log_capture(bool on) {
    log_state& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    s.capture = on;
}

const std::vector<std::string>& captured_log() { return state().lines; }

void clear_captured_log() {
    log_state& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    s.lines.clear();
}

bool log_contains(std::string_view needle) {
    log_state& s = state();
    std::lock_guard<std::mutex> lock(s.m);
    for (const std::string& l : s.lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace engine
