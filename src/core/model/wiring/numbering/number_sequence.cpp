/*
 * Produces wire numbers, either as a running sequence for a whole numbering or as a single
 * proposal for manual placing. The constructor prepares the first text, and each take then
 * dispatches on the method: a counter per folio, a counter per folio and column, or a text
 * computed one step ahead. The manual proposal instead looks for a gap on the active folio or
 * advances from what the schematic remembers.
 */
#include "core/model/wiring/numbering/number_sequence.h"

#include "core/foundation/error.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/number_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/wires/wire_selection.h"

namespace quimbel {
namespace {

[[noreturn]] void throwStuckNumber(const QString& text)
{
    throw Error(tr("Le numéro %1 n'a pas de suivant: Numérotation impossible.").arg(text));
}

/// The first of `compose(1)`, `compose(2)`... that no number of the folio bears.
QString firstFreeOnFolio(const TSchema& schema, int folio, auto compose)
{
    QSet<QString> used;
    for (const TNumero* number : schema.ListN.onFolio(folio))
        used.insert(number->Text);
    int counter = 1;
    // A set of n texts can block at most n different candidates, so counter n + 1 is free without
    // a look-up. The bound also ends the loop should `compose` ignore its counter.
    while (counter <= used.size() && used.contains(compose(counter)))
        ++counter;
    return compose(counter);
}

} // namespace

NumberSequence::NumberSequence(const TSchema& schema, const NumberingRequest& request)
    : schema_(schema), request_(request), style_(request.style)
{
    if (request.method == TMethodeNum::mnNone) {
        next_ = request.initialText;
    } else if (request.method == TMethodeNum::mNumInc) {
        next_ = QString::number(request.options.OptionNumInc.NumeroInitial);
    } else if (request.method == TMethodeNum::mPerso) {
        if (const auto fault = style_.fault())
            throw Error(QStringList(fault->begin(), fault->end()).join(' ').trimmed());
        // Works on this object's copy of the style, so the request's own counters do not move.
        style_.Init();
        next_ = style_.Actuel();
    } else {
        next_ = TexteStyleNumero(request.method);
    }
}

QString NumberSequence::take(const Wires& wires)
{
    // The folio methods read the first wire, so the potential must have at least one.
    if (request_.method == TMethodeNum::mFolNum)
        return takeOnFolio(wires.front()->Folio);
    return request_.method == TMethodeNum::mFolColNum ? takeInColumn(wires) : takeNext();
}

QString NumberSequence::takeUnused(const Wires& wires, const QSet<QString>& used)
{
    QString text = take(wires);
    for (qsizetype skipped = 0; used.contains(text); ++skipped) {
        // With n used texts, n + 1 takes that all land among them must have repeated one, so the
        // method is going round in circles. For two used texts the third blocked take throws.
        if (skipped == used.size())
            throwStuckNumber(text);
        text = take(wires);
    }
    return text;
}

QString NumberSequence::takeOnFolio(int folio)
{
    // The count goes on only while successive calls name the same folio, and any change starts
    // again at 1. Potentials therefore need to arrive grouped by folio.
    counter_ = folio == folio_ ? counter_ + 1 : 1;
    folio_ = folio;
    const TOptionFolNum& format = request_.options.OptionFolNum;
    return ComposerNumeroFolio(folio, counter_, NumeroFolioFormat(schema_, folio, format),
                               schema_.Dive0.GestionNumeroFolio, format);
}

QString NumberSequence::takeInColumn(const Wires& wires)
{
    const int folio = wires.front()->Folio;
    const QString column = PositionH(schema_, PositionOrigine(wires), folio);
    int& counter = columnCounters_[{folio, column}];
    // A new column's counter starts at zero, so the first number of a column ends in 0.
    return NumeroFolio(schema_, folio) + column + QString::number(counter++);
}

QString NumberSequence::takeNext()
{
    // A text of the user's that does not count is meant for every potential.
    if (stuck_ && request_.method != TMethodeNum::mnNone)
        throwStuckNumber(next_);

    const QString text = next_;
    if (request_.method == TMethodeNum::mPerso) {
        // The returned text is not needed. If the counting position is out of range, the counters
        // stay put and the comparison below notices it.
        style_.Suivant();
        next_ = style_.Actuel();
    } else {
        next_ = NumeroSuivantSelonMethode(text, request_.method,
                                          request_.options.OptionNumInc.Increment);
    }
    // Only noted here, so the text in hand is still given out and the error comes with the next
    // take. A style with a step of 0 gives its initial number once, then throws.
    stuck_ = next_ == text;
    return text;
}

QString NumeroSuivantManuel(TSchema& schema, TMethodeNum method, const Wires& wires)
{
    const TSchDiv0& header = schema.Dive0;
    const int folio = header.FActif;
    switch (method) {
    case TMethodeNum::mFolNum:
        // Gaps are filled: with counters 1 and 3 in use on the folio, 2 is proposed.
        return firstFreeOnFolio(schema, folio, [&](int counter) {
            return ComposerNumeroFolio(folio, counter,
                                       NumeroFolio(schema, folio, header.OptionFolNum),
                                       header.GestionNumeroFolio, header.OptionFolNum);
        });
    case TMethodeNum::mFolColNum:
        return firstFreeOnFolio(schema, folio, [&](int counter) {
            return NumeroFolio(schema, folio) + PositionH(schema, PositionOrigine(wires), folio) +
                   QString::number(counter);
        });
    case TMethodeNum::mPerso:
        return schema.StyleNum.Suivant();
    default:
        // Continues from the header's last number, which is not updated here.
        return NumeroSuivantSelonMethode(header.DernierNumS, method, header.OptionNumInc.Increment);
    }
}

} // namespace quimbel
