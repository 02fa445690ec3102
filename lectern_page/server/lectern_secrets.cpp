/*
 * Makes a run's keys and compares a presented key with a stored one.
 */
#include "lectern_page/server/lectern_secrets.h"

#include <QRandomGenerator>

#include <array>

LecternKeys LecternKeys::generate() {
    return {makeLecternSecret(), makeLecternSecret()};
}

QByteArray makeLecternSecret() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof words);
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool secretsEqual(QByteArrayView given, QByteArrayView secret) {
    if (given.size() != secret.size())
        return false;
    // Gathers the differing bits of all bytes without leaving the loop early; a single differing
    // bit anywhere keeps it from being zero.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < secret.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
    return difference == 0;
}
