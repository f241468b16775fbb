// Full names in the cases where the orthography accepts two endings: the
// dative and the locative of masculine nouns (Петру, Петрові; Коваленку,
// Коваленкові) and the vocative of women's names in -ля, -ся (Оле, Олю).
#ifndef ZARVO_CORE_NAME_VARIANTS_H_
#define ZARVO_CORE_NAME_VARIANTS_H_

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/engine_types.h"
#include "core/sex.h"

namespace zarvo {

// What separates the forms of a name in a text of variants.
inline constexpr char kVariantSeparator = '|';

// Writes into out the accepted forms of a one-text full name, joined by
// kVariantSeparator: first the one DeclineFullNameInto gives, then (norm
// only) the name with every word that has a second accepted form in that
// form. A name that has one form gets that form alone, so there are one or
// two variants.
void DeclineFullNameVariantsInto(const Context& context, std::string_view full_name,
                                 const GivenSex& sex, uint8_t case_number, DeclinedText& out);

// The case whose forms give the second accepted ones of the dative (3) and
// the locative (6): each other; 0 for the other cases.
uint8_t TwinCase(uint8_t case_number);

// Appends to out the second accepted form (norm only) of the name word
// `given` declined as `form` in case_number (`twin`: its form in
// TwinCase(case_number), read for the dative and locative); false, with out
// unchanged, when the word has one form.
bool AppendSecondForm(const Context& context, uint8_t case_number, std::string_view given,
                      std::string_view form, std::string_view twin, DeclinedText& out);

// The same for a name given as its three parts (DeclineFullNamePartsInto).
void DeclineFullNamePartsVariantsInto(const Context& context, std::string_view last_name,
                                      std::string_view first_name, std::string_view middle_name,
                                      const GivenSex& sex, uint8_t case_number,
                                      DeclinedText& out);

}  // namespace zarvo

#endif  // ZARVO_CORE_NAME_VARIANTS_H_
