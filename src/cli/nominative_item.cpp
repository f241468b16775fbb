/*
 * Turns the command's options into one nominative query and copies the result into strings that
 * the answer owns.
 */
#include "cli/nominative_item.h"

#include "core/nominative.h"
#include "core/sex.h"

namespace zarvo::cli {

NominativeAnswer FindNominative(const Context& context, const Options& options,
                                std::string_view text) {
  // Any choice but male or female, kFromPatronymic included, searches with the sex unknown.
  const Sex sex = options.sex == SexChoice::kMale     ? Sex::kMale
                  : options.sex == SexChoice::kFemale ? Sex::kFemale
                                                      : Sex::kUnknown;
  Nominative found;
  FindNominativeInto(
      context, {text, static_cast<uint8_t>(options.from_case), sex, options.nominative_of}, found);
  NominativeAnswer answer;
  answer.found = found.found;
  answer.text = found.text.str();
  answer.alternative = found.alternative.str();
  // Only text is joined, as in "A|B"; alternative keeps B alone, and is filled even without the
  // option.
  if (options.alternative && found.ambiguous()) answer.text.append("|").append(answer.alternative);
  return answer;
}

}  // namespace zarvo::cli
