#include "core/formats/database/field_types.h"

#include "core/foundation/text/translate.h"

#include <QSqlField>

#include <array>

namespace quimbel {

namespace {

constexpr int describedCount = 38; ///< 0 to 37 follow one another; the later ones do not.

const std::array<const char*, describedCount> describedTypes{
    "Inconnu ou non déterminé",
    "Champ caractère ou chaîne",
    "Champ entier sur 16 bits",
    "Champ entier sur 32 bits",
    "Champ entier non signé sur 16 bits",
    "Champ booléen",
    "Champ numérique à virgule flottante",
    "Champ monétaire",
    "Champ décimal codé binaire",
    "Champ date",
    "Champ heure",
    "Champ date et heure",
    "Nombre fixe d'octets (stockage binaire)",
    "Nombre variable d'octets (stockage binaire)",
    "Champ compteur autoincrémenté entier sur 32 bits",
    "Champ BLOB (Binary Large OBject)",
    "Champ mémo texte",
    "Champ bitmap",
    "Champ mémo texte formaté",
    "Champ OLE Paradox",
    "Champ OLE dBASE",
    "Champ binaire typé",
    "Curseur de sortie d'une procédure stockée Oracle (TParam uniquement)",
    "Champ caractère fixe",
    "Champ chaîne large",
    "Champ entier large Int64",
    "Champ type de données abstrait",
    "Champ tableau",
    "Champ REF",
    "Champ DataSet",
    "Champs BLOB dans les tables Oracle 8",
    "Champs CLOB dans les tables Oracle 8",
    "Données de type inconnu ou non déterminé",
    "Références pour les interfaces (IUnknown)",
    "Références pour les interfaces IDispatch",
    "Valeurs GUID (identificateur globalement unique)",
    "Champ date et heure accessible par le biais de dbExpress",
    "Champ décimal codé binaire trop large pour ftBCD",
};

std::optional<QString> laterTypeText(FieldType type)
{
    switch (type) {
    case FieldType::ftParams:
        return tr("Liste de paramètres (TParam uniquement)");
    case FieldType::ftStream:
        return tr("Flux de données (TParam uniquement)");
    case FieldType::ftTimeStampOffset:
        return tr("Champ date et heure avec fuseau horaire");
    case FieldType::ftObject:
        return tr("Objet (TParam uniquement)");
    case FieldType::ftSingle:
        return tr("Nombre à virgule flottante en simple précision");
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> TexteTypeChamp(int type)
{
    if (type >= 0 && type < describedCount)
        return tr(describedTypes[type]);
    return laterTypeText(FieldType(type));
}

FieldType fieldTypeOf(const QSqlField& field)
{
    if (field.isAutoValue() && field.metaType().id() == QMetaType::Int)
        return FieldType::ftAutoInc;
    switch (field.metaType().id()) {
    case QMetaType::QString:
        return FieldType::ftString;
    case QMetaType::QChar:
        return FieldType::ftFixedChar;
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return FieldType::ftSmallint;
    case QMetaType::UShort:
        return FieldType::ftWord;
    case QMetaType::Int:
        return FieldType::ftInteger;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return FieldType::ftLargeint;
    case QMetaType::Bool:
        return FieldType::ftBoolean;
    case QMetaType::Double:
        return FieldType::ftFloat;
    case QMetaType::Float:
        return FieldType::ftSingle;
    case QMetaType::QDate:
        return FieldType::ftDate;
    case QMetaType::QTime:
        return FieldType::ftTime;
    case QMetaType::QDateTime:
        return FieldType::ftDateTime;
    case QMetaType::QByteArray:
        return FieldType::ftBlob;
    case QMetaType::QUuid:
        return FieldType::ftGuid;
    default:
        return FieldType::ftUnknown;
    }
}

QString TexteTypeChamp(const QSqlField& field)
{
    return TexteTypeChamp(int(fieldTypeOf(field))).value_or(tr(describedTypes[0]));
}

} // namespace quimbel
