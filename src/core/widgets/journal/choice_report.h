#pragma once

#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"

class QWidget;

// Writes a dialog's settings into the journal, so that a result says how it was produced:
//
//     DebutListeChoix();
//     JournalChoixDialogue(this);
//     JournalChoixFolios(scope);
//     FinListeChoix(true);

namespace quimbel {

enum class ChoiceLine { none, page, blueHeading, heading, plain, dialog };

void DebutListeChoix();
/// `announceOperation` adds the mark after which the operation's own report begins.
void FinListeChoix(bool announceOperation);

void JournalChoixLigne(const QString& text, ChoiceLine kind = ChoiceLine::plain);
void JournalChoixTrait(const QString& label, const TTraitStyle& style);
void JournalChoixFolios(const QString& folios);
void JournalChoixPolice(const TPolice& font);
void JournalChoixPoliceLibelle(const QString& label, const TPolice& font);

/// Every control inside a dialog, page or group, in order, under the titles of its pages and
/// groups. `Control::reportedAs` and `unreported` adjust the wording.
void JournalChoixDialogue(QWidget* container, const QString& heading = {},
                          ChoiceLine kind = ChoiceLine::none);

} // namespace quimbel
