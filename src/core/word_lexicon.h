// What norm reads from the generated lexicon for a word of a name, job
// title or department: the word itself, or for a compound the lexicon word
// that ends it after a linking vowel (Вовкогін: гін; Чорнокінь: кінь). The
// dictionary's sections and norm's lists are asked first; the lexicon
// decides where they say nothing, and the endings where it knows nothing.
#ifndef ZARVO_CORE_WORD_LEXICON_H_
#define ZARVO_CORE_WORD_LEXICON_H_

#include "core/context.h"
#include "core/lexicon.h"
#include "core/word_form.h"

namespace zarvo {

// The lexicon's match for word.w, looked up once per word; none under
// legacy.
const lexicon::LexiconMatch& LexiconOf(const Context& context, const WordForm& word);

// Whether the lexicon knows word.w itself as a noun in -а/-я (Підкова,
// Ягода): from the word's match when LexiconOf has found it, otherwise from
// one walk over the word alone. False under legacy.
bool FirstDeclensionNounInLexicon(const Context& context, const WordForm& word);

// Whether a final р after a vowel is soft: when the soft-р list holds the
// word, and (decision point) under norm where no list does, when the
// lexicon writes its genitive with я (Лікар, Лікаря; Писар, Писаря; but
// Школяр, Школяра).
bool IsSoftR(const Context& context, const WordForm& word);

}  // namespace zarvo

#endif  // ZARVO_CORE_WORD_LEXICON_H_
