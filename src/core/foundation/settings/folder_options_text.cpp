/*
 * Lists the settings in force as plain lines of text, for a reader rather than for reloading.
 * AfficherValeursOptionDossier joins groups of lines made by valueGroup and adds the electronics
 * and electrical folders on request. The values come from OptionDossier at the moment of the call,
 * so the list shows what is in memory, which may differ from the settings file.
 */
#include "core/foundation/settings/folder_options_text.h"

#include "core/foundation/settings/character_sets.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

// The line of equals signs opens each group, so groups can be joined end to end and still stand
// apart. Pairs keep the order in which the caller writes them.
QStringList valueGroup(std::initializer_list<std::pair<const char*, QString>> values)
{
    QStringList lines = {"=========="};
    for (const auto& [name, value] : values)
        lines << QString(name) + ": " + TexteOuMentionVide(value);
    return lines;
}

// The names are typed beside the fields, so a field added to TOptionDossier appears only once a
// pair is added here. Two groups of 12 and 8 values, each with its rule, make 22 lines.
QStringList electronicsValues(const TOptionDossier& options)
{
    return valueGroup({{"HP_RepTyp", options.HP_RepTyp},
                       {"HP_RepEmp1", options.HP_RepEmp1},
                       {"HP_RepEmp2", options.HP_RepEmp2},
                       {"HP_RepEmp3", options.HP_RepEmp3},
                       {"HP_RepFAO", options.HP_RepFAO},
                       {"HP_RepNet", options.HP_RepNet},
                       {"HP_RepBak", options.HP_RepBak},
                       {"HP_RepBlo", options.HP_RepBlo},
                       {"HP3D_PvEngineExe", options.HP3D_PvEngineExe},
                       {"HP3D_PvEngine", options.HP3D_PvEngine},
                       {"HP3D_DAT", options.HP3D_DAT},
                       {"HP3D_Vignette", options.HP3D_Vignette}}) +
           valueGroup({{"QH_RepSym1", options.QH_RepSym1},
                       {"QH_RepSym2", options.QH_RepSym2},
                       {"QH_RepSym3", options.QH_RepSym3},
                       {"QH_RepMod", options.QH_RepMod},
                       {"QH_Sorvig", options.QH_Sorvig},
                       {"QH_RepSch", options.QH_RepSch},
                       {"QH_RepBlo", options.QH_RepBlo},
                       {"QH_RepBak", options.QH_RepBak}});
}

// Three groups of 11, 4 and 1 values, each with its rule, make 19 lines.
QStringList electricalValues(const TOptionDossier& options)
{
    return valueGroup({{"ZV_RepSym1", options.ZV_RepSym1},
                       {"ZV_RepSym2", options.ZV_RepSym2},
                       {"ZV_RepSym3", options.ZV_RepSym3},
                       {"ZV_RepSym4", options.ZV_RepSym4},
                       {"ZV_Librairie", options.ZV_Librairie},
                       {"ZV_RepMod", options.ZV_RepMod},
                       {"ZV_RepSch", options.ZV_RepSch},
                       {"ZV_RepBlo", options.ZV_RepBlo},
                       {"ZV_RepExt", options.ZV_RepExt},
                       {"ZV_RepBak", options.ZV_RepBak},
                       {"ZV_Image", options.ZV_Image}}) +
           valueGroup({{"MK_RepBlo", options.MK_RepBlo},
                       {"MK_RepMod", options.MK_RepMod},
                       {"MK_RepArm", options.MK_RepArm},
                       {"MK_RepLis", options.MK_RepLis}}) +
           valueGroup({{"ZVP_Projet", options.ZVP_Projet}});
}

} // namespace

// An index outside the labels gives an empty text, because value() checks the range where
// operator[] would not.
QString TexteJeuCaracteres(int index)
{
    return characterSetLabels().value(index);
}

QString TexteEtatUnicode()
{
    return OptionDossier.International.Unicode ? tr("Unicode : actif") : tr("Unicode : non actif");
}

// The title, RepExe, PN_RepBlo and the international values are listed whatever the flags say.
// That makes 9 lines with both flags off, and 9 + 22 + 19 = 50 with both on.
QStringList AfficherValeursOptionDossier(bool electronics, bool electrical)
{
    const TOptionDossier& options = OptionDossier;
    QStringList lines = {tr("Valeur des options ( Interne / TOptionDossier )")};
    lines << valueGroup({{"RepExe", options.RepExe}});
    if (electronics)
        lines << electronicsValues(options);
    if (electrical)
        lines << electricalValues(options);
    return lines << valueGroup({{"PN_RepBlo", options.PN_RepBlo}})
                 << valueGroup({{"Devise", options.International.Devise},
                                {"FormatDate", options.FormatDate},
                                {"Unicode", TexteBooleen(options.International.Unicode)}});
}

} // namespace quimbel
