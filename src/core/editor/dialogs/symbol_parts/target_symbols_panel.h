/*
 * Declares a widget that keeps two selections of symbols and shows lists, counts and search
 * controls for them. Of the two selections, only the targets can be read from outside, and both
 * hold const symbols, so neither can alter a symbol.
 */
#pragma once

#include "core/editor/host/editor_host.h"
#include "core/widgets/form/form.h"

namespace quimbel {

/// Builds a list of target symbols out of those of some folios, sorted and filtered.
class TargetSymbolsPanel : public QWidget {
public:
    explicit TargetSymbolsPanel(const EditorHost& host);

    // The reference points into the panel, so a caller that needs the selection after the panel is
    // gone has to copy it.
    const Selection<const TSymbole>& targets() const { return targets_; }

private:
    using Filter = std::function<bool(const TSymbole&)>;

    void addCandidates(const Form& group);
    void addListingButtons(const Form& row);
    void addTargets(const Form& group);
    void addKindButtons(const Form& group);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void chooseFolios();
    void RemplirListeSource();
    QString lineOf(const TSymbole& symbol) const;

    void addSelected();
    void addWhere(const Filter& wanted);
    void removeSelectedTargets();
    void showCounts();

    // Held by reference: the host has to outlive the panel.
    const EditorHost& host_;
    TSetFolio SetFolio;
    int CodeDeTri = 0;
    Selection<const TSymbole> ListSrc;
    Selection<const TSymbole> targets_;

    QListWidget* candidateList_ = nullptr;
    QListWidget* targetList_ = nullptr;
    QLabel* candidateCount_ = nullptr;
    QLabel* targetCount_ = nullptr;
    QLineEdit* search_ = nullptr;
    QCheckBox* inNames_ = nullptr;
    QCheckBox* inValues_ = nullptr;
};

} // namespace quimbel
