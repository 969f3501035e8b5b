#pragma once

#include "Platform/System/Errors.h"

// Secrets as texts that are safe in YAML, in INI files and in expansion. An empty text stays empty.

namespace Ox {

/// The key is wrong, or the text has been changed or was never enciphered.
class ECipherError : public EOxError {
    using EOxError::EOxError;
};

QString EncryptStringWithKey(const QString& text, const QString& key);
QString DecryptStringWithKey(const QString& cipherText, const QString& key);
/// Whether the text looks enciphered, with whatever key.
bool IsCipherText(const QString& text);

/// With CORBELLO_KEY, or else with the key file of the settings, which is made on first use.
QString EncryptString(const QString& text);
QString DecryptString(const QString& cipherText);

/// Keeps CORBELLO_KEY in memory and takes it out of the environment, where expansion would find it and every program
/// that a step starts would inherit it. A program calls this first, before it starts a thread.
void TakeKeyFromEnvironment();

} // namespace Ox
