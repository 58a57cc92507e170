/*
 * Empties secret values in a settings file, in place. For each key, isSecretSetting judges by
 * section and key name whether the whole value goes; otherwise withoutPasswords empties just the
 * password parts inside it. TCAOIniFile does the reading and saving.
 */
#include "core/foundation/settings/secret_blanking.h"

#include "core/foundation/settings/ini_file.h"

#include <QRegularExpression>

namespace quimbel {

namespace {

/// Keys whose names tell nothing of what they hold.
const std::pair<const char*, const char*> namedSecrets[] = {
    {"EnvoiMail", "smtp2"},
    {"OpenAI-ChatGPT", "ch2"},
};

// The pattern may match anywhere in the key, so "ProxyPassword" is caught by "pass".
const QRegularExpression& secretKeyName()
{
    static const QRegularExpression pattern(
        "pass|pwd|secret|token|apikey|api_key|motdepasse|mot_de_passe",
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The value runs up to the next semicolon or the end of the text.
const QRegularExpression& connectionPassword()
{
    static const QRegularExpression pattern("\\b(pwd|password)\\s*=[^;]*",
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

bool isSecretSetting(const QString& section, const QString& key)
{
    for (const auto& [secretSection, secretKey] : namedSecrets) {
        if (section.compare(secretSection, Qt::CaseInsensitive) == 0 &&
            key.compare(secretKey, Qt::CaseInsensitive) == 0)
            return true;
    }
    return secretKeyName().match(key).hasMatch();
}

QString withoutPasswords(const QString& connection)
{
    QString text = connection;
    QRegularExpressionMatch match = connectionPassword().match(text);
    while (match.hasMatch()) {
        // "UID=a;PWD=b;DB=c" becomes "UID=a;PWD=;DB=c". The search goes on behind the emptied
        // part, because "PWD=" still matches the pattern and would be found for ever.
        const QString emptied = match.captured(1) + "=";
        text.replace(match.capturedStart(), match.capturedLength(), emptied);
        match = connectionPassword().match(text, match.capturedStart() + emptied.size());
    }
    return text;
}

void blankSecretSettings(const QString& path)
{
    TCAOIniFile file(path);
    for (const QString& section : file.ReadSections()) {
        for (const QString& key : file.ReadSection(section)) {
            const QString value = file.ReadString(section, key);
            const QString blanked =
                isSecretSetting(section, key) ? QString() : withoutPasswords(value);
            if (blanked != value)
                file.WriteString(section, key, blanked);
        }
    }
    // Saving here lets an Error reach the caller; left to the destructor, it would only be shown
    // as a message.
    file.UpdateFile();
}

} // namespace quimbel
