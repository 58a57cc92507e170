#pragma once

#include "core/formats/cad/cad_file.h"

#include <string>
#include <string_view>

namespace quimbel::cad {

/// What one object of a file knows another by; 0 for none.
using Handle = quint32;

/// Spells groups as text or as binary. Calls chain.
class GroupWriter {
public:
    explicit GroupWriter(const DxfOptions& options)
        : version_(options.version), binary_(options.binary)
    {
    }

    bool since(DxfVersion version) const { return version_ >= version; }
    Handle newHandle() { return ++lastHandle_; }

    GroupWriter& word(int code, std::string_view ascii);
    GroupWriter& text(int code, const QString& text);
    GroupWriter& number(int code, double value);
    GroupWriter& handle(int code, Handle handle);
    GroupWriter& point2(int xCode, QPointF point);
    GroupWriter& point3(int xCode, QPointF point, double z = 0);
    GroupWriter& subclass(std::string_view name) { return word(100, name); }
    /// The start of an entity, a table entry or an object.
    GroupWriter& record(std::string_view type, Handle own, Handle owner);

    /// Hands over what was written since the last call.
    std::string take() { return std::exchange(bytes_, {}); }
    /// What was written since the last call to take() or clear().
    std::string_view pending() const { return bytes_; }
    /// Forgets what was written, keeping the room for what comes next.
    void clear() { bytes_.clear(); }

private:
    void code(int code);
    /// Appends a text value, its control characters made spaces.
    void appendValue(std::string_view value);
    void appendUtf8(const QString& value);
    void blankControls(size_t from);
    void endValue();
    void littleEndian(quint64 value, int size);

    DxfVersion version_;
    bool binary_;
    Handle lastHandle_ = 0;
    std::string bytes_;
};

} // namespace quimbel::cad
