/*
 * Gives single characters their meaning in a cabinet, in two ways: a table turns some into
 * commands of the frame, and a switch acts on others directly. The two share no character, so it
 * does not matter which is asked first.
 */
#include "cabinet_editor/keys/cabinet_keys.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/keys/key_tables.h"
#include "core/editor/keys/object_keys.h"
#include "core/editor/marks/highlights.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/views/view_placement.h"

namespace quimbel::mokran {

namespace {

/// A text of its length in centimetres beside every duct of every folio, in one undo step.
void addDuctLengths(CabinetHost& host)
{
    CabinetEdit edit(host, tr("Ajouter la longueur des goulottes"));
    TArmoire& cabinet = edit.document();
    AjouterTexteLongueurGoulotte(cabinet, host.options().Police_User, false, true, TUnite::uCm,
                                 cabinet.ListFo.SetFolioTous());
    // A cabinet to which no text was added gets no undo step.
    edit.commitIfChanged();
}

} // namespace

std::optional<Cmd> commandOfCharacter(QChar character)
{
    static constexpr auto commands = std::to_array<CharacterKey<Cmd>>({
        {u',', Cmd::SearchSymbol},
        {u'?', Cmd::SearchSymbol},
        {u'F', Cmd::GoToFolio},
        {u'N', Cmd::PlaceSymbol},
        {u'T', Cmd::SearchObject},
        {u'W', Cmd::CopyCabinet},
    });
    return findCharacterKey(commands, character, KeyCase::either);
}

bool runCabinetCharacter(CabinetHost& host, QChar character, const PointerEvent&)
{
    // Folded to capitals first, so 'a' and 'A' both reach case 'A'.
    switch (character.toUpper().unicode()) {
    case 'A':
        if (mayEditByKey(host))
            addDuctLengths(host);
        // Taken even when editing is refused, so that the caller need not look for another
        // meaning.
        return true;
    case 'B':
        MenuEffacerSurbrillance(host);
        return true;
    case 'P':
        journal().Afficher();
        return true;
    default:
        return false;
    }
}

} // namespace quimbel::mokran
