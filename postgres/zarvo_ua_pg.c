/*
 * The SQL functions of the zarvo_ua extension: texts converted from the
 * database encoding to UTF-8 and back, the UTF-8 functions of zarvo_ua.h
 * called with the built-in dictionary, their codes turned into SQL errors
 * (or, for a text that cannot be declined, into that text as given unless
 * strict => true). Nothing is kept between calls, so every function is parallel safe.
 * A long text is declined with a stop check, so that a cancel, a timeout or
 * a termination does not wait for the end of the call.
 */
#include "postgres.h"

#include <stdlib.h>
#include <string.h>

#include "access/htup_details.h"
#include "catalog/pg_type.h"
#include "utils/array.h"
#include "fmgr.h"
#include "funcapi.h"
#include "lib/stringinfo.h"
#include "mb/pg_wchar.h"
#include "miscadmin.h"
#include "catalog/pg_type.h"
#include "utils/array.h"
#include "utils/builtins.h"

#include "utf8/checked.h"
#include "zarvo_ua.h"

PG_MODULE_MAGIC;

PG_FUNCTION_INFO_V1(zarvo_name_sql);
PG_FUNCTION_INFO_V1(zarvo_name_by_case_name_sql);
PG_FUNCTION_INFO_V1(zarvo_name_parts_sql);
PG_FUNCTION_INFO_V1(zarvo_name_parts_by_case_name_sql);
PG_FUNCTION_INFO_V1(zarvo_title_sql);
PG_FUNCTION_INFO_V1(zarvo_title_by_case_name_sql);
PG_FUNCTION_INFO_V1(zarvo_office_sql);
PG_FUNCTION_INFO_V1(zarvo_office_by_case_name_sql);
PG_FUNCTION_INFO_V1(zarvo_sex_sql);
PG_FUNCTION_INFO_V1(zarvo_split_sql);
PG_FUNCTION_INFO_V1(zarvo_name_variants_sql);
PG_FUNCTION_INFO_V1(zarvo_name_variants_by_case_name_sql);
PG_FUNCTION_INFO_V1(zarvo_split_order_sql);
PG_FUNCTION_INFO_V1(zarvo_nominative_sql);
PG_FUNCTION_INFO_V1(zarvo_nominatives_sql);

/* A text argument in UTF-8; "" for NULL. */
static const char *
utf8_argument(FunctionCallInfo fcinfo, int n)
{
	char	   *server;

	if (PG_ARGISNULL(n))
		return "";
	server = text_to_cstring(PG_GETARG_TEXT_PP(n));
	if (GetDatabaseEncoding() == PG_UTF8 || GetDatabaseEncoding() == PG_SQL_ASCII)
		return server;
	return (const char *) pg_do_encoding_conversion((unsigned char *) server, strlen(server),
													GetDatabaseEncoding(), PG_UTF8);
}

static text *
server_text(const char *utf8, int32 length)
{
	char	   *server = pg_any_to_server(utf8, length, PG_UTF8);

	return cstring_to_text_with_len(server, server == utf8 ? length : (int) strlen(server));
}

/* A message of this file with Ukrainian letters, in the database encoding. */
static const char *
server_message(const char *utf8)
{
	return pg_any_to_server(utf8, (int) strlen(utf8), PG_UTF8);
}

/*
 * A short UTF-8 argument without the blanks around it, its Latin and
 * Ukrainian capitals made small, for the look-up of a case or sex name;
 * "" when it is longer than any such name.
 */
static void
fold_name(const char *utf8, char folded[32])
{
	size_t		length = strlen(utf8);
	size_t		out = 0;

	while (length > 0 && (utf8[length - 1] == ' ' || utf8[length - 1] == '\t'))
		length--;
	while (length > 0 && (*utf8 == ' ' || *utf8 == '\t'))
		utf8++, length--;
	folded[0] = '\0';
	if (length >= 32)
		return;
	for (size_t i = 0; i < length; i++)
	{
		unsigned char b = (unsigned char) utf8[i];
		unsigned char next = i + 1 < length ? (unsigned char) utf8[i + 1] : 0;

		if (b >= 'A' && b <= 'Z')
			b += 'a' - 'A';
		else if (b == 0xD0 && next >= 0x90 && next <= 0x9F)	/* А..П */
			folded[out++] = (char) 0xD0, b = next + 0x20, i++;
		else if (b == 0xD0 && next >= 0xA0 && next <= 0xAF)	/* Р..Я */
			folded[out++] = (char) 0xD1, b = next - 0x20, i++;
		else if (b == 0xD0 && next >= 0x80 && next <= 0x8F)	/* Є, І, Ї */
			folded[out++] = (char) 0xD1, b = next + 0x10, i++;
		else if (b == 0xD2 && next == 0x90) /* Ґ */
			folded[out++] = (char) 0xD2, b = 0x91, i++;
		folded[out++] = (char) b;
	}
	folded[out] = '\0';
}

/* The names that the command-line tool and the Python package accept. */
static const char *const case_names[7][3] = {
	{"nominative", "nom", "називний"},
	{"genitive", "gen", "родовий"},
	{"dative", "dat", "давальний"},
	{"accusative", "acc", "знахідний"},
	{"instrumental", "ins", "орудний"},
	{"locative", "loc", "місцевий"},
	{"vocative", "voc", "кличний"},
};

static int32
checked_case(int32 case_number)
{
	if (case_number < 1 || case_number > 7)
		ereport(ERROR,
				(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
				 errmsg("zarvo_ua: case number %d is outside 1..7", case_number),
				 errhint("1 nominative, 2 genitive, 3 dative, 4 accusative, "
						 "5 instrumental, 6 locative, 7 vocative.")));
	return case_number;
}

/* A case by its number in a text ('2') or by its name. */
static int32
case_name_argument(FunctionCallInfo fcinfo, int n)
{
	char		name[32];
	size_t		digits;

	fold_name(utf8_argument(fcinfo, n), name);
	digits = strspn(name, "0123456789");
	if (digits > 0 && digits < 10 && name[digits] == '\0')
		return checked_case((int32) strtol(name, NULL, 10));
	for (int c = 0; c < 7; c++)
		for (int i = 0; i < 3; i++)
			if (strcmp(name, case_names[c][i]) == 0)
				return c + 1;
	ereport(ERROR,
			(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
			 errmsg("zarvo_ua: unknown case \"%s\"", text_to_cstring(PG_GETARG_TEXT_PP(n))),
			 errhint("%s", server_message("Use 1..7 or a case name: nominative, genitive, dative, "
										  "accusative, instrumental, locative, vocative (nom .. voc), "
										  "називний .. кличний."))));
	return 0;
}

static int32
rules_argument(FunctionCallInfo fcinfo, int n)
{
	const char *rules = utf8_argument(fcinfo, n);

	if (strcmp(rules, "norm") == 0)
		return ZARVO_RULES_NORM;
	if (strcmp(rules, "legacy") == 0)
		return ZARVO_RULES_LEGACY;
	ereport(ERROR,
			(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
			 errmsg("zarvo_ua: unknown rule set \"%s\"", text_to_cstring(PG_GETARG_TEXT_PP(n))),
			 errhint("Use 'norm' (the 2019 orthography) or 'legacy'.")));
	return ZARVO_RULES_NORM;
}

/* NULL: found from the name. */
static int32
sex_argument(FunctionCallInfo fcinfo, int n)
{
	char		sex[32];

	if (PG_ARGISNULL(n))
		return ZARVO_SEX_AUTO;
	fold_name(utf8_argument(fcinfo, n), sex);
	if (strcmp(sex, "m") == 0 || strcmp(sex, "male") == 0 || strcmp(sex, "м") == 0)
		return ZARVO_SEX_MALE;
	if (strcmp(sex, "f") == 0 || strcmp(sex, "female") == 0 || strcmp(sex, "ж") == 0)
		return ZARVO_SEX_FEMALE;
	ereport(ERROR,
			(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
			 errmsg("zarvo_ua: unknown sex \"%s\"", text_to_cstring(PG_GETARG_TEXT_PP(n))),
			 errhint("%s", server_message("Use 'm' or 'f' (also 'male', 'female', 'м', 'ж'), "
										  "or NULL (found from the name)."))));
	return ZARVO_SEX_AUTO;
}

/* Characters of a text that an error message quotes. */
#define EXCERPT_CHARACTERS 80

/* input for a message: whole when short, else its first 80 characters and
 * its length, so that a long text does not fill the client and the log. */
static const char *
excerpt(const char *input)
{
	int			bytes = (int) strlen(input);
	int			characters = pg_mbstrlen_with_len(input, bytes);
	int			cut;

	if (characters <= EXCERPT_CHARACTERS)
		return input;
	cut = pg_mbcharcliplen(input, bytes, EXCERPT_CHARACTERS);
	return psprintf("%.*s... (%d characters)", cut, input, characters);
}

/* Raises the SQL error of a code other than ZARVO_OK; text is in the
 * database encoding. */
static void
report(int32 code, const char *text)
{
	const char *input = excerpt(text);

	switch (code)
	{
		case ZARVO_E_ENCODING:
			ereport(ERROR,
					(errcode(ERRCODE_CHARACTER_NOT_IN_REPERTOIRE),
					 errmsg("zarvo_ua: \"%s\" holds a character that Windows-1251 lacks", input),
					 errdetail("Names are declined in the letters of Windows-1251.")));
			break;
		case ZARVO_ECHO_SEX:
			ereport(ERROR,
					(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
					 errmsg("zarvo_ua: the sex of \"%s\" cannot be found from the name", input),
					 errhint("Pass sex => 'm' or 'f'.")));
			break;
		case ZARVO_NOT_CYRILLIC:
			ereport(ERROR,
					(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
					 errmsg("zarvo_ua: a word of \"%s\" has no Cyrillic letter", input),
					 errdetail("Such a word is not declined; without strict => true it comes back as written.")));
			break;
		case ZARVO_E_TOO_LONG:
			ereport(ERROR,
					(errcode(ERRCODE_PROGRAM_LIMIT_EXCEEDED),
					 errmsg("zarvo_ua: a text is longer than %d bytes", ZARVO_MAX_TEXT_BYTES),
					 errdetail("Names, job titles and departments are declined up to that length.")));
			break;
		case ZARVO_NO_NOMINATIVE:
			ereport(ERROR,
					(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
					 errmsg("zarvo_ua: no nominative declines into \"%s\"", input),
					 errhint("Check from_case and sex; without strict => true the text comes back as given.")));
			break;
		case ZARVO_E_FAILED:
			ereport(ERROR, (errcode(ERRCODE_OUT_OF_MEMORY), errmsg("zarvo_ua: out of memory")));
			break;
		default:
			ereport(ERROR,
					(errcode(ERRCODE_INTERNAL_ERROR),
					 errmsg("zarvo_ua: %s (code %d)", zarvo_result_message(code), code)));
	}
}

/*
 * Codes of a text that cannot be declined, as opposed to a bad argument:
 * without strict => true such a text comes back as given.
 */
static bool
undeclinable(int32 code)
{
	return code == ZARVO_ECHO_SEX || code == ZARVO_E_ENCODING || code == ZARVO_NO_NOMINATIVE;
}

enum
{
	kName, kNameParts, kTitle, kOffice, kNameVariants, kNominative
};

/*
 * The arguments of a declining function in its 1.0 form. Each function has
 * two more (zarvo_ua--1.0--1.1.sql): strict inserted right after the case
 * number, and the case by name with strict last.
 */
typedef struct Signature
{
	int			kind;
	int			texts[3];		/* the texts that the library takes, in its order;
								 * -1: none */
	int			case_arg;
	int			sex_arg;		/* -1: none */
	int			rules_arg;
	int			count;			/* arguments of the 1.0 form */
} Signature;

static const Signature name_signature = {kName, {0, -1, -1}, 1, 2, 3, 4};
static const Signature name_parts_signature = {kNameParts, {0, 1, 2}, 3, 4, 5, 6};
static const Signature title_signature = {kTitle, {0, 2, -1}, 1, -1, 3, 4};
static const Signature office_signature = {kOffice, {0, -1, -1}, 1, -1, 2, 3};
/* zarvo_name_variants (1.2) takes the arguments of zarvo_name. */
static const Signature name_variants_signature = {kNameVariants, {0, -1, -1}, 1, 2, 3, 4};
/* zarvo_nominative(text, from_case, sex, kind, rules[, strict]) */
static const Signature nominative_signature = {kNominative, {0, -1, -1}, 1, 2, 4, 6};

/* One call of a declining function: its form and the values it passes. */
typedef struct Call
{
	FunctionCallInfo fcinfo;
	const Signature *signature;
	int			strict_arg;		/* where strict is; -1: the 1.0 form */
	const char *texts[3];
	int32		case_number;
	int32		sex;
	int32		rules;
	int32		flags;			/* zarvo_nominative's */
} Call;

/* Where an argument of the 1.0 form is in the form called. */
static int
position(const Call *c, int argument)
{
	return c->strict_arg >= 0 && argument >= c->strict_arg ? argument + 1 : argument;
}

static bool
argument_is_null(const Call *c, int argument)
{
	return argument >= 0 && c->fcinfo->args[position(c, argument)].isnull;
}

/*
 * The texts of the call as given, in the database encoding: the non-empty
 * ones joined by single blanks, as the library's echo.
 */
static text *
given_text(const Call *c)
{
	FunctionCallInfo fcinfo = c->fcinfo;
	StringInfoData joined;

	initStringInfo(&joined);
	for (int i = 0; i < 3; i++)
	{
		text	   *part;

		if (c->signature->texts[i] < 0 || argument_is_null(c, c->signature->texts[i]))
			continue;
		part = PG_GETARG_TEXT_PP(position(c, c->signature->texts[i]));
		if (VARSIZE_ANY_EXHDR(part) == 0)
			continue;
		if (joined.len > 0)
			appendStringInfoChar(&joined, ' ');
		appendBinaryStringInfo(&joined, VARDATA_ANY(part), VARSIZE_ANY_EXHDR(part));
	}
	return cstring_to_text_with_len(joined.data, joined.len);
}

/*
 * The core's stop check: true once an interrupt waits that
 * CHECK_FOR_INTERRUPTS() would serve. It only notes it in *stopped; the
 * interrupt is served after the core has returned, since an error must not
 * unwind through its C++ frames.
 */
static bool
stop_for_interrupt(void *stopped)
{
	if (INTERRUPTS_PENDING_CONDITION() && INTERRUPTS_CAN_BE_PROCESSED())
		*(bool *) stopped = true;
	return *(bool *) stopped;
}

static int32
invoke_checked(const Call *c, zarvo_stop_check check, char *result, int32 *length)
{
	switch (c->signature->kind)
	{
		case kName:
			return zarvo_name_checked(check, NULL, c->texts[0], c->case_number, c->sex, c->rules,
									  result, length);
		case kNameVariants:
			return zarvo_name_ex_checked(check, NULL, c->texts[0], c->case_number, c->sex,
										 c->rules, ZARVO_FLAG_VARIANTS, result, length);
		case kNameParts:
			return zarvo_name_parts_checked(check, NULL, c->texts[0], c->texts[1], c->texts[2],
											c->case_number, c->sex, c->rules, result, length);
		case kTitle:
			return zarvo_title_checked(check, NULL, c->texts[0], c->texts[1], c->case_number,
									   c->rules, result, length);
		case kNominative:
			return zarvo_nominative_checked(check, NULL, c->texts[0], c->case_number, c->sex,
											c->rules, c->flags, result, length);
		default:
			return zarvo_office_checked(check, NULL, c->texts[0], c->case_number, c->rules, result,
										length);
	}
}

/*
 * A call that the stop check ended early is discarded: the interrupt is
 * served (a cancel or a timeout raises its error here), and when it raises
 * none, the call is made again.
 */
static int32
invoke(const Call *c, char *result, int32 *length)
{
	const int32 capacity = *length;

	for (;;)
	{
		bool		stopped = false;
		zarvo_stop_check check = {stop_for_interrupt, &stopped};
		int32		code = invoke_checked(c, check, result, length);

		if (!stopped)
			return code;
		CHECK_FOR_INTERRUPTS();
		*length = capacity;
	}
}

/*
 * The call into a palloc'd buffer, made again with a buffer of the size the
 * library asked for when the first is too small.
 */
static int32
placed(const Call *c, char **buffer, int32 *length)
{
	int32		capacity = 512;
	int32		code;

	*buffer = palloc(capacity);
	*length = capacity;
	code = invoke(c, *buffer, length);
	if (code == ZARVO_E_BUFFER && *length >= capacity)
	{
		capacity = *length + 1;
		*buffer = palloc(capacity);
		*length = capacity;
		code = invoke(c, *buffer, length);
	}
	return code;
}

static Datum
declined(const Call *c, bool strict)
{
	char	   *buffer;
	int32		length;
	int32		code = placed(c, &buffer, &length);

	/* The likeliest of two nominatives; a word without a Cyrillic letter
	 * stays as written in the result. */
	if (code == ZARVO_OK || code == ZARVO_AMBIGUOUS || (!strict && code == ZARVO_NOT_CYRILLIC))
		PG_RETURN_TEXT_P(server_text(buffer, length));
	if (!strict && undeclinable(code))
		PG_RETURN_TEXT_P(given_text(c));
	report(code, text_to_cstring(given_text(c)));
	return (Datum) 0;
}

/*
 * NULL when the case, the rule set, strict or the first text is NULL (for a
 * name in parts: all three); the other texts count as empty then.
 */
static Datum
declining_function(FunctionCallInfo fcinfo, const Signature *signature, bool case_by_name)
{
	Call		c = {fcinfo, signature, -1};
	bool		strict = false;
	bool		texts_null = true;

	if (case_by_name)
		c.strict_arg = signature->count;
	else if (PG_NARGS() > signature->count)
		c.strict_arg = signature->case_arg + 1;
	for (int i = 0; i < 3; i++)
		texts_null = texts_null && (signature->texts[i] < 0 || argument_is_null(&c, signature->texts[i]));
	if (argument_is_null(&c, signature->case_arg) || argument_is_null(&c, signature->rules_arg) ||
		(c.strict_arg >= 0 && PG_ARGISNULL(c.strict_arg)) || texts_null ||
		(signature->kind != kNameParts && argument_is_null(&c, signature->texts[0])))
		PG_RETURN_NULL();
	for (int i = 0; i < 3; i++)
		if (signature->texts[i] >= 0)
			c.texts[i] = utf8_argument(fcinfo, position(&c, signature->texts[i]));
	c.sex = signature->sex_arg < 0 ? ZARVO_SEX_AUTO
		: sex_argument(fcinfo, position(&c, signature->sex_arg));
	c.rules = rules_argument(fcinfo, position(&c, signature->rules_arg));
	c.case_number = case_by_name ? case_name_argument(fcinfo, position(&c, signature->case_arg))
		: checked_case(PG_GETARG_INT32(position(&c, signature->case_arg)));
	if (c.strict_arg >= 0)
		strict = PG_GETARG_BOOL(c.strict_arg);
	return declined(&c, strict);
}

Datum
zarvo_name_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &name_signature, false);
}

Datum
zarvo_name_by_case_name_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &name_signature, true);
}

Datum
zarvo_name_parts_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &name_parts_signature, false);
}

Datum
zarvo_name_parts_by_case_name_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &name_parts_signature, true);
}

Datum
zarvo_title_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &title_signature, false);
}

Datum
zarvo_title_by_case_name_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &title_signature, true);
}

Datum
zarvo_office_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &office_signature, false);
}

Datum
zarvo_office_by_case_name_sql(PG_FUNCTION_ARGS)
{
	return declining_function(fcinfo, &office_signature, true);
}

Datum
zarvo_sex_sql(PG_FUNCTION_ARGS)
{
	const char *input = utf8_argument(fcinfo, 0);
	int32		sex = zarvo_sex(input, ZARVO_RULES_NORM);

	if (sex == ZARVO_SEX_MALE)
		PG_RETURN_TEXT_P(cstring_to_text("m"));
	if (sex == ZARVO_SEX_FEMALE)
		PG_RETURN_TEXT_P(cstring_to_text("f"));
	if (sex == ZARVO_SEX_AUTO)
		PG_RETURN_NULL();
	report(sex, text_to_cstring(PG_GETARG_TEXT_PP(0)));
	PG_RETURN_NULL();
}

/*
 * The record of zarvo_split (the parts cut at the blanks) or, with_order,
 * of zarvo_split_order (the parts read under the rule set, and their order).
 */
static Datum
split_record(FunctionCallInfo fcinfo, bool with_order)
{
	const char *input = utf8_argument(fcinfo, 0);
	int32		capacity = (int32) strlen(input) + 1;
	char	   *parts[3];
	int32		lengths[3];
	char		order[ZARVO_ORDER_SIZE] = "";
	Datum		values[4];
	bool		nulls[4] = {false, false, false, false};
	TupleDesc	descriptor;
	int32		code;

	if (get_call_result_type(fcinfo, NULL, &descriptor) != TYPEFUNC_COMPOSITE)
		ereport(ERROR,
				(errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
				 errmsg("zarvo_ua: zarvo_split must return a record")));
	descriptor = BlessTupleDesc(descriptor);
	for (int i = 0; i < 3; i++)
	{
		parts[i] = palloc(capacity);
		lengths[i] = capacity;
	}
	if (with_order)
		code = zarvo_split_order(NULL, input, rules_argument(fcinfo, 1), parts[0], &lengths[0],
								 parts[1], &lengths[1], parts[2], &lengths[2], order);
	else
		code = zarvo_split(input, parts[0], &lengths[0], parts[1], &lengths[1], parts[2],
						   &lengths[2]);
	if (code != ZARVO_OK)
		report(code, text_to_cstring(PG_GETARG_TEXT_PP(0)));
	for (int i = 0; i < 3; i++)
		values[i] = PointerGetDatum(server_text(parts[i], lengths[i]));
	values[3] = PointerGetDatum(cstring_to_text(order));
	PG_RETURN_DATUM(HeapTupleGetDatum(heap_form_tuple(descriptor, values, nulls)));
}

Datum
zarvo_split_sql(PG_FUNCTION_ARGS)
{
	return split_record(fcinfo, false);
}

/* ---- 1.2: names in any order, and the accepted forms of a name ---- */

Datum
zarvo_split_order_sql(PG_FUNCTION_ARGS)
{
	return split_record(fcinfo, true);
}

/*
 * zarvo_name's result with every accepted form, as an array in the order
 * of preference. A name holding '|' is refused, since '|' separates the
 * forms the library gives.
 */
static Datum
name_variants(FunctionCallInfo fcinfo, bool case_by_name)
{
	Datum		result;
	char	   *forms;
	Datum	   *elements;
	int			count = 1;

	if (!PG_ARGISNULL(0) && strchr(text_to_cstring(PG_GETARG_TEXT_PP(0)), '|') != NULL)
		ereport(ERROR,
				(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
				 errmsg("zarvo_ua: a name asked for its variants may not hold \"|\"")));
	result = declining_function(fcinfo, &name_variants_signature, case_by_name);
	if (fcinfo->isnull)
		PG_RETURN_NULL();
	forms = text_to_cstring(DatumGetTextPP(result));
	for (const char *p = forms; *p != '\0'; p++)
		count += *p == '|';
	elements = palloc(sizeof(Datum) * count);
	count = 0;
	for (char *form = forms;; form++)
	{
		char	   *end = strchr(form, '|');

		if (end != NULL)
			*end = '\0';
		elements[count++] = PointerGetDatum(cstring_to_text(form));
		if (end == NULL)
			break;
		form = end;
	}
	PG_RETURN_ARRAYTYPE_P(construct_array(elements, count, TEXTOID, -1, false, TYPALIGN_INT));
}

Datum
zarvo_name_variants_sql(PG_FUNCTION_ARGS)
{
	return name_variants(fcinfo, false);
}

Datum
zarvo_name_variants_by_case_name_sql(PG_FUNCTION_ARGS)
{
	return name_variants(fcinfo, true);
}

/* ---- 1.2: the nominative of a text in another case ---- */

/* zarvo_nominative reads texts of the size of names and titles only. */
#define NOMINATIVE_MAX_BYTES 4096

/* The case the text is in: NULL or 0 found; a number 1..7, or a case by
 * number or name in a text. */
static int32
from_case_argument(FunctionCallInfo fcinfo, int n)
{
	if (PG_ARGISNULL(n))
		return 0;
	if (get_fn_expr_argtype(fcinfo->flinfo, n) == INT4OID)
		return PG_GETARG_INT32(n) == 0 ? 0 : checked_case(PG_GETARG_INT32(n));
	return case_name_argument(fcinfo, n);
}

static int32
kind_argument(FunctionCallInfo fcinfo, int n)
{
	const char *kind = utf8_argument(fcinfo, n);

	if (strcmp(kind, "name") == 0)
		return 0;
	if (strcmp(kind, "title") == 0)
		return ZARVO_NOMINATIVE_TITLE;
	if (strcmp(kind, "office") == 0)
		return ZARVO_NOMINATIVE_OFFICE;
	ereport(ERROR,
			(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
			 errmsg("zarvo_ua: unknown kind \"%s\"", text_to_cstring(PG_GETARG_TEXT_PP(n))),
			 errhint("Use 'name' (a full name), 'title' (a job title with its department) or "
					 "'office' (a department).")));
	return 0;
}

/* The call of zarvo_nominative or zarvo_nominatives; false (NULL result)
 * when the text, the kind or the rule set is NULL. */
static bool
nominative_call(FunctionCallInfo fcinfo, int32 flags, Call *c)
{
	if (PG_ARGISNULL(0) || PG_ARGISNULL(3) || PG_ARGISNULL(4))
		return false;
	c->fcinfo = fcinfo;
	c->signature = &nominative_signature;
	c->strict_arg = -1;
	c->texts[0] = utf8_argument(fcinfo, 0);
	c->case_number = from_case_argument(fcinfo, 1);
	c->sex = sex_argument(fcinfo, 2);
	c->flags = kind_argument(fcinfo, 3) | flags;
	c->rules = rules_argument(fcinfo, 4);
	if (strlen(c->texts[0]) > NOMINATIVE_MAX_BYTES)
		ereport(ERROR,
				(errcode(ERRCODE_PROGRAM_LIMIT_EXCEEDED),
				 errmsg("zarvo_ua: a text is longer than %d bytes", NOMINATIVE_MAX_BYTES),
				 errdetail("The nominative is searched for in texts up to that length.")));
	return true;
}

Datum
zarvo_nominative_sql(PG_FUNCTION_ARGS)
{
	Call		c = {0};

	if (!nominative_call(fcinfo, 0, &c) || PG_ARGISNULL(5))
		PG_RETURN_NULL();
	return declined(&c, PG_GETARG_BOOL(5));
}

/* Every nominative as likely, the likeliest first: one, two (the library
 * joins them by "|"), or none. */
Datum
zarvo_nominatives_sql(PG_FUNCTION_ARGS)
{
	Call		c = {0};
	char	   *buffer;
	int32		length;
	int32		code;
	Datum		found[2];
	int			count = 0;

	if (!nominative_call(fcinfo, ZARVO_NOMINATIVE_ALTERNATIVE, &c))
		PG_RETURN_NULL();
	code = placed(&c, &buffer, &length);
	if (code == ZARVO_AMBIGUOUS)
	{
		/* Both are made of the same words, so each holds half of the
		 * bars that are not the separator. */
		int			bars = 0;
		int			seen = 0;
		int32		at = 0;

		for (int32 i = 0; i < length; i++)
			bars += buffer[i] == '|';
		while (at < length && !(buffer[at] == '|' && ++seen == bars / 2 + 1))
			at++;
		found[count++] = PointerGetDatum(server_text(buffer, at));
		found[count++] = PointerGetDatum(server_text(buffer + at + 1, length - at - 1));
	}
	else if (code == ZARVO_OK || code == ZARVO_NOT_CYRILLIC)
		found[count++] = PointerGetDatum(server_text(buffer, length));
	else if (!undeclinable(code))
		report(code, text_to_cstring(PG_GETARG_TEXT_PP(0)));
	PG_RETURN_ARRAYTYPE_P(construct_array(found, count, TEXTOID, -1, false, TYPALIGN_INT));
}
