#include "product_database/base/class_name_check.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/line_format/forbidden_characters.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"

#include <QRegularExpression>

namespace quimbel::dusquel {

namespace {

bool refuse(const QString& text)
{
    AfficherMessage(text);
    return false;
}

bool holdsAnyOf(const QString& name, QStringView characters)
{
    return std::ranges::any_of(characters, [&](QChar letter) { return name.contains(letter); });
}

bool hasOnlyAllowedCharacters(const QString& name)
{
    static const QRegularExpression allowed("^[A-Za-z0-9_]+$");
    return allowed.match(name).hasMatch();
}

/// Yes puts the proposal into the name.
bool offerUnderscores(QString& name)
{
    const QString proposal = EspacesEnSoulignes(name).toUpper();
    const QString question = tr("Un nom de classe ne doit pas comporter d'espace.") + "\r\r" +
                             tr("Nom saisi: ") + name + '\r' + tr("Nom modifié") + ": " + proposal +
                             "\r\r" + tr("Poursuivre  ?");
    if (!confirm(question, MessageKind::Warning))
        return false;
    name = proposal;
    return true;
}

bool acceptReservedWord(const QString& name, const QStringList& reservedWords)
{
    if (!reservedWords.contains(name, Qt::CaseInsensitive))
        return true;
    return confirm(name + ": \r\r" + tr("Ce mot est un mot réservé du langage SQL,") + '\r' +
                       tr("son utilisation comme nom de classe est FORTEMENT déconseillé.") +
                       "\r\r" + tr("Poursuivre  ?"),
                   MessageKind::Warning);
}

} // namespace

bool VerifierNomClasse(QString& name, const QString& detail, const QStringList& reservedWords)
{
    if (name.isEmpty())
        return refuse(tr("Un nom de classe ne peut être vide."));
    if (!TexteSansCaractereInterdit(name)) {
        MessageCaracteresInterdits();
        return false;
    }
    if (holdsAnyOf(name, u"[]"))
        return refuse(tr("L'utilisation des crochets ( [,] ) est interdite,") + '\r' +
                      tr("Ces crochets servant de délimiteurs dans le langage SQL."));
    if (name.contains(u' ') && !offerUnderscores(name))
        return false;
    if (holdsAnyOf(name, u" ()-:"))
        return refuse(tr("Ce nom contient des caractères interdits.") + '\r' +
                      tr("( Caractères interdits: Espace, (,  ), -, : )"));
    if (!hasOnlyAllowedCharacters(name))
        return refuse(tr("Ce nom contient des caractères non autorisés.") + '\r' +
                      tr("( Caractères autorisés: Lettres de A à Z, chiffres de 0 à 9 et tiret "
                         "bas ( _ ) )"));
    if (!acceptReservedWord(name, reservedWords))
        return false;
    if (detail.isEmpty())
        return confirm(tr("Il est déconseillé de laisser le nom détaillé vide.") + "\r\r" +
                           tr("Poursuivre  ?"),
                       MessageKind::Warning);
    return true;
}

} // namespace quimbel::dusquel
