#pragma once

#include <QStringList>

#include <optional>

namespace quimbel {

/// A blank for the empty text.
QChar DernierCaractere(QStringView text);
QString SansDernierCaractere(const QString& text);
/// Without the characters of the set that end it.
QString EnleverCaracteresFinaux(QString text, QStringView set);
/// Always leaves one character: "007" gives "7" and "000" gives "0".
void EnleverCaracteresInitiaux(QString& text, QChar character);
void EnleverPremierCaractere(QString& text, QStringView set);

/// Pads to `width` and adds the blank that parts it from the next column.
QString CompleterParEspaces(const QString& text, int width);
/// The first `length` characters, then "..." if there were more.
QString TronquerTexte(const QString& text, int length);
QString MajusculeInitiale(const QString& text);
QString EspacesEnSoulignes(QString text);
QString RemplacerRetoursLigne(QString text);
QString AvecDeuxPointsFinal(const QString& text);

/// The text, or in place of an empty one "(vide)", "[vide]" and "Vide [ non définie ]".
QString TexteOuMentionVide(const QString& text);
QString TexteOuVide(const QString& text);
QString TexteOuNonDefini(const QString& text);

struct CutText {
    QString before;
    QString after;
};

std::optional<CutText> CouperAuPremierCaractere(QStringView text, QChar character);
/// At the first "/" or, when there is none, at the first "\".
std::optional<CutText> CouperAuPremierSeparateur(QStringView text);

/// Wraps the parts into lines of at most `width` characters; a longer part stands alone.
QStringList DecouperTexteLargeur(const QString& text, QChar separator, int width);

/// The first web address in a free text.
std::optional<QString> ExtraireLienWeb(const QString& text);

} // namespace quimbel
