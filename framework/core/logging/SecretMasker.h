#pragma once
// SecretMasker: the one list of what is secret in a log, an echo or a report, and the ways to mask
// it in a text, a JSON tree or a URL. Every value goes through engine::SystemInfo::MaskSecret
// (first and last 4 characters), so every masker agrees and none throws; every result is valid
// UTF-8.
//
// A name is secret when its last word (split at camel case, "_", "-" and other separators) is one
// of the secret words: tokens, keys, secrets, passwords, auth, sessions, e-mail addresses, ids and
// identifiers, receipts, signatures, coupons and a deep link's sub-value ("sub1"); or when the whole
// name, lower-cased without separators, ends in a compound of them ("accesstoken", "userid",
// "apikey", "couponkey", a deep link's "rawresult"). "valid", "paid", "monkey" or "keyboard" are not.
// A value under a secret name is masked whatever its kind: texts and numbers, and every text and
// number inside an object or a list under it.

#include "runtime/engine/app/SystemInfo.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace fw {

struct SecretMasker {
    static bool IsSecretName(std::string_view name);

    // A log text: the value after every secret name followed by '=' or ':' (quotes allowed around
    // name and value; a quoted value runs to its closing quote) is masked.
    static std::string Mask(const std::string& text);

    // A JSON text: parsed (depth-limited), masked as a tree and written with invalid UTF-8
    // replaced; a text that is no JSON is masked as a log text.
    static std::string MaskJsonText(std::string_view text);

    // A URL: the value of every query or fragment parameter whose name, as it stands or decoded, is
    // secret is masked.
    static std::string MaskUrl(const std::string& url);

    // Outside text for a log line (a server's answer, a payload): past maxBytes only its length
    // ("<N characters>"), so it cannot grow a line; otherwise masked as MaskJsonText does.
    static std::string MaskOutsideText(std::string_view text, std::size_t maxBytes);

    // Masks, in place, the values under secret names; `secret` says the tree itself is under one.
    template <class Json> static void MaskTree(Json& tree, bool secret = false) {
        if (tree.is_object()) {
            for (auto it = tree.begin(); it != tree.end(); ++it) {
                MaskTree(it.value(), secret || IsSecretName(it.key()));
            }
        } else if (tree.is_array()) {
            for (auto& item : tree) {
                MaskTree(item, secret);
            }
        } else if (secret && tree.is_string()) {
            tree = engine::SystemInfo::MaskSecret(tree.template get<std::string>());
        } else if (secret && tree.is_number()) {
            tree = engine::SystemInfo::MaskSecret(tree.dump());
        }
    }
};

} // namespace fw
