#pragma once

#include "core/model/object/document.h"
#include "core/model/object/object_list.h"

#include <deque>

namespace quimbel {

/// A whole document at one moment. It costs only what changed since the previous one.
class Snapshot {
public:
    explicit Snapshot(Document& document);

    void restore(Document& document) const;
    bool matches(Document& document) const;

private:
    std::vector<ListSnapshot> lists_;
    std::any header_;
};

/// The undo steps of one document, newest first. There is no redo.
class TAnnuler {
public:
    /// Keeps `levels` + 1 steps; a number outside 5 to 15 counts as 5.
    explicit TAnnuler(int levels);

    int NbNiveau() const { return levels_; }
    bool Valide() const { return !steps_.empty(); }
    int count() const { return int(steps_.size()); }

    /// The caption of the undo command.
    QString caption() const;

    void SauverActuel(Snapshot before, const QString& operation);

    /// Takes the document back by one step, if there is one.
    void Annuler(Document& document);

private:
    struct T1Annuler {
        Snapshot Ob;
        QString Op;
    };

    int levels_;
    std::deque<T1Annuler> steps_;
};

} // namespace quimbel
