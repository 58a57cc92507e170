#pragma once

#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"

namespace quimbel {

/// Reads the lines of a section in turn. With SectionWriter, whose mirror it is, an object states
/// its lines once: each call gives the number of reserved fields that end a line, then its fields.
class SectionReader {
public:
    explicit SectionReader(Section section) : section_(section) {}

    void operator()(int /*reserved*/, auto&... values) { section_[next_++].read(values...); }
    bool atEnd() const { return next_ >= section_.size(); }

private:
    Section section_;
    int next_ = 0;
};

struct SectionWriter {
    DocumentWriter& out;

    void operator()(int reserved, const auto&... values) const
    {
        out.line(values..., Reserved{reserved});
    }

private:
    struct Reserved {
        int count;

        static void fields(auto& line, auto& self) { line.reserved(self.count); }
    };
};

} // namespace quimbel
