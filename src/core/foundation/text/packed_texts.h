#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace quimbel {

/// Texts written one after the other into one block, for the reports that make them by the
/// thousand. A sort reads each text many times: read from one block, the texts stay in the
/// caches, which a block of the heap per text does not, and there is no text to free one by one.
class PackedTexts {
public:
    void reserve(std::size_t count, qsizetype characters);
    void append(QStringView text);
    /// One text made of the parts.
    void append(std::initializer_list<QStringView> parts);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    QStringView operator[](std::size_t at) const;

    /// The places of the texts in French dictionary order, letter case ignored. Texts that
    /// compare equal keep their order.
    std::vector<std::size_t> alphabeticalOrder() const;
    /// The texts in that order, each once: of texts the same to the letter, the first stands.
    std::vector<QStringView> sortedDistinct() const;

private:
    std::size_t start(std::size_t at) const { return at == 0 ? 0 : ends_[at - 1]; }
    /// The places of the first of each run of texts the same to the letter, in their order.
    std::vector<std::size_t> firstOfEach() const;
    void sortAlphabetically(std::vector<std::size_t>& places) const;

    QString characters_;
    std::vector<std::size_t> ends_;
};

} // namespace quimbel
