/*
 * Shows a short series of sample numbers in a column of labels, or an error in their place.
 * Series, styles and errors all end in `showNumbers`, which fills the labels and resets their
 * colour.
 */
#include "schematic_editor/dialogs/numbering/number_samples.h"

#include "core/widgets/form/form.h"

namespace quimbel::zarvel {

namespace {

constexpr int samplesOfFirstFolio = 4;

} // namespace

NumberSamples::NumberSamples(int count)
{
    setMinimumWidth(160);
    for (int index = 0; index < count; ++index) {
        const Form line = Form(this).row();
        numbers_.push_back(line.label().named(QString("Lab%1").arg(index + 1)));
        // A folio label goes beside the first number of each group of four: with seven numbers,
        // beside indexes 0 and 4, named LabFolio1 and LabFolio2.
        if (index % samplesOfFirstFolio == 0) {
            const QString folio = QString::number(folios_.size() + 1);
            line.stretch();
            folios_.push_back(
                line.label(tr("Folio ") + folio, Tone::muted).named("LabFolio" + folio));
        }
    }
}

void NumberSamples::showNumbers(const QStringList& numbers, bool byFolio, bool secondFolio)
{
    const bool hidesSecond = byFolio && !secondFolio;
    for (int index = 0; index < std::ssize(numbers_); ++index) {
        // `value` gives an empty string past the end of the list, so a shorter list clears the
        // remaining labels.
        numbers_[index]->setText(numbers.value(index));
        numbers_[index]->setVisible(!hidesSecond || index < samplesOfFirstFolio);
    }
    for (int folio = 0; folio < std::ssize(folios_); ++folio)
        folios_[folio]->setVisible(byFolio && (folio == 0 || secondFolio));
    setTone(numbers_.front(), Tone::normal);
}

void NumberSamples::showSeries(const QString& first,
                               const std::function<QString(const QString&)>& next)
{
    QStringList numbers{first};
    while (numbers.size() < std::ssize(numbers_))
        numbers += next(numbers.last());
    showNumbers(numbers);
}

void NumberSamples::showStyle(TStyleNum style)
{
    if (const auto fault = style.fault())
        return showError(*fault);
    style.Init();
    // The style advances its own counter, so the previous text is ignored. It is a copy, which
    // leaves the caller's style where it was.
    showSeries(style.Actuel(), [&](const QString&) { return style.Suivant(); });
}

void NumberSamples::showError(const TErreurInfo& error)
{
    showNumbers({tr("< Erreur >"), error[0], error[1], error[2]});
    // Must follow `showNumbers`, which puts the first label back to the normal tone.
    setTone(numbers_.front(), Tone::error);
}

} // namespace quimbel::zarvel
