#include "click_log.h"

#include <cstdarg>

ClickLog::~ClickLog() {
    if (file_) std::fclose(file_);
}

bool ClickLog::Open(const std::wstring& path) {
    file_ = _wfopen(path.c_str(), L"w");
    return file_ != nullptr;
}

void ClickLog::Line(const char* format, ...) {
    if (!file_) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file_, format, arguments);
    va_end(arguments);
    std::fputc('\n', file_);
    std::fflush(file_);
}
