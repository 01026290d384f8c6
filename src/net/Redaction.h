#pragma once

#include "platform/core/Json.h"

/// The JSON text of `value` without the values of its session ids and tokens, for logs.
std::string redacted(const Json& value);

/// The same for an address, or a text that may hold one.
std::string redactedText(std::string text);

/// The same for the text of a reply, which need not be JSON: a page or a cut-off body keeps its words.
std::string redactedReply(const std::string& text);
