#pragma once

#include "core/foundation/program/identity.h"
#include "core/foundation/style/color.h"

#include <QStringList>

class QIODevice;

#include <functional>
#include <span>
#include <vector>

namespace quimbel {

/// The window that shows the journal.
class JournalView {
public:
    virtual ~JournalView() = default;
    /// The page is complete, or was emptied: show `Journal::page()`.
    virtual void journalChanged() = 0;
    virtual void showJournal() = 0;
    virtual void scrollJournalToEnd() = 0;
};

/// A paragraph made once for a text that a report writes line after line: it is escaped and
/// marked up once, then only copied onto the page at each line.
class JournalParagraph {
public:
    explicit JournalParagraph(const QString& text, TColor color = clBlack, int style = 0);

private:
    friend class Journal;
    QString html_;
};

/// The HTML report that long operations write instead of stopping on each finding.
///
/// Texts are escaped here. A style is made of `fsBold` and `fsItalic`. Nothing shows until
/// `Terminer`. Numbered errors and the closing summary are in journal_errors.h.
class Journal {
public:
    /// Empties the page. Without it, a report follows the previous one.
    void EffacerTout();
    /// Opens a report, and restarts the chronometer. `document` may be empty.
    void SetEnTete(TSoft program, const QString& document, const QString& operation);
    void MDI_AucunFichierOuvert();

    void LigneVide();
    void LigneH100_1px() { addRule(1); }
    void LigneH100_2px() { addRule(2); }
    void LigneH100_3px() { addRule(3); }
    void LigneH100_1px_Bleu() { addRule(4); }
    void LigneH100_2px_Bleu() { addRule(5); }
    void LigneH100_3px_Bleu() { addRule(6); }
    void LigneH100_1px_Bleu_Clair() { addRule(7); }

    void Titre(const QString& first, const QString& second = {});
    void SousTitre(const QString& first, const QString& second = {});
    void Texte(const QString& text, TColor color = clBlack, int style = 0);
    void Texte(const QStringList& lines, TColor color = clBlack, int style = 0);
    /// For the texts of a report kept together, rather than each in a text of its own.
    void Texte(QStringView text, TColor color = clBlack, int style = 0);
    void Texte(std::span<const QStringView> lines, TColor color = clBlack, int style = 0);
    void Texte(const JournalParagraph& paragraph);
    void Texte_Petit_70(const QStringList& lines, TColor color = clBlack, int style = 0);
    /// A text, then a link to the file, or to `url` when one is given.
    void Texte_ActionSurFichier(const QString& text, const QString& file, const QString& url = {},
                                TColor color = clBlack, int style = 0);
    /// Lines beside a picture of the journal's folder; `cssStyle` is 0 to 3.
    void Tableau(int cssStyle, const QString& picture, const QStringList& lines);
    void Tableau_Image(int cssStyle, const QString& picture, const QString& line);
    /// A link that shows a finding of the rules check on the schematic.
    void Lien_VRE(int index);
    void AfficherDecimalSeparator();
    void StopTime();

    /// Marks the end of the page, for a conclusion that is known only later.
    void MemoriserPositionInsertion() { PositionInsertion = lineCount(); }
    void TexteInsert(const QString& text, TColor color = clBlack, int style = 0);
    void TexteInsert_LigneVide();

    /// Closes the page, saves it and hands it to the window. The user is told if saving fails.
    void Terminer(bool show = false);
    void TerminerFin(bool show = false);
    /// Closes and saves the page, and leaves the window alone.
    void EcrireFichierAvecPartage();
    void RelireFichier();
    void Afficher();
    void AfficherALaFin();

    /// Saves the page elsewhere with its pictures. False, once the user is told, on failure.
    bool SauverDansDossierUnique(const QString& path) const;

    /// The page's lines, each an element of HTML.
    QStringList lines() const;
    qsizetype lineCount() const { return qsizetype(lineEnds_.size()); }
    /// Drops the lines added at the end since the page held `count`.
    void takeBackTo(qsizetype count);
    /// The page as one well-formed document, however many reports it holds.
    QString page() const;
    /// The lines that `page()` joins.
    QStringList pageLines() const;

    /// Returns the previous view.
    JournalView* installView(JournalView* view);
    /// Passes a click on a `Lien_VRE` to `Child`. False for any other address.
    bool followLocateLink(const QString& address) const;

    /// Receives the number of a clicked `Lien_VRE`. Whoever sets it clears it before going away.
    std::function<void(const QString& index)> Child;

private:
    void ChargerModeleEnTete();
    void addRule(int style);
    void addTable(int pictureWidth, int textWidth, int cssStyle, const QString& picture,
                  const QStringList& lines);
    /// Adds a line of `size` characters at the end, and returns where to write it.
    QChar* addLine(qsizetype size);
    void addLine(QStringView html);
    void insertLine(QStringView html);
    QStringView line(qsizetype index) const;
    qsizetype lineStart(qsizetype index) const { return index == 0 ? 0 : lineEnds_[index - 1]; }
    /// The page as it is saved, each line ended as the system's text files end theirs. False
    /// when a write fails.
    bool writeWithLineEnds(QIODevice& file) const;
    bool saveTo(const QString& path) const;

    /// Every line of the page, one after the other, with where each ends: a long run writes tens
    /// of thousands of lines, which would otherwise each take a block of the heap, to be freed
    /// one by one at the next report.
    QString HTML;
    std::vector<qsizetype> lineEnds_;
    qsizetype PositionInsertion = 0;
    JournalView* view_ = nullptr;
};

/// The program's one journal.
Journal& journal();

/// Holds the pages of all programs, their header template and their pictures.
QString journalFolder();
QString CheminJournal();
QString CheminEnTeteJournal();

} // namespace quimbel
