/*
 * Follows a web address when clicked, and is enabled only while it holds one.
 */
#include "core/editor/dialogs/text/web_link_button.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/text/cutting.h"
#include "core/widgets/application/failure.h"

namespace quimbel {

WebLinkButton::WebLinkButton(int length) : length_(length)
{
    setAutoDefault(false);
    setToolTip(tr("Suivre le lien"));
    connect(this, &QPushButton::clicked, this, guarded([this] { OuvrirNavigateur(link_); }));
    setLink({});
}

void WebLinkButton::setLink(const std::optional<QString>& link)
{
    link_ = link.value_or(QString());
    setEnabled(link.has_value());
    // Qt takes a single & for a shortcut mark; doubling follows the cut so that no pair is split.
    setText(link ? TronquerTexte(link_, length_).replace('&', "&&") : tr("Lien"));
}

} // namespace quimbel
