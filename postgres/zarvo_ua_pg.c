/*
 * The SQL functions of the zarvo_ua extension: texts converted from the
 * database encoding to UTF-8 and back, the UTF-8 functions of zarvo_ua.h
 * called with the built-in dictionary, their codes turned into SQL errors.
 * Nothing is kept between calls, so every function is parallel safe.
 */
#include "postgres.h"

#include <string.h>

#include "access/htup_details.h"
#include "fmgr.h"
#include "funcapi.h"
#include "mb/pg_wchar.h"
#include "utils/builtins.h"

#include "zarvo_ua.h"

PG_MODULE_MAGIC;

PG_FUNCTION_INFO_V1(zarvo_name_sql);
PG_FUNCTION_INFO_V1(zarvo_name_parts_sql);
PG_FUNCTION_INFO_V1(zarvo_title_sql);
PG_FUNCTION_INFO_V1(zarvo_office_sql);
PG_FUNCTION_INFO_V1(zarvo_sex_sql);
PG_FUNCTION_INFO_V1(zarvo_split_sql);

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

static int32
case_argument(FunctionCallInfo fcinfo, int n)
{
	int32		case_number = PG_GETARG_INT32(n);

	if (case_number < 1 || case_number > 7)
		ereport(ERROR,
				(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
				 errmsg("zarvo_ua: case number %d is outside 1..7", case_number),
				 errhint("1 nominative, 2 genitive, 3 dative, 4 accusative, "
						 "5 instrumental, 6 locative, 7 vocative.")));
	return case_number;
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
			 errmsg("zarvo_ua: unknown rule set \"%s\"", rules),
			 errhint("Use 'norm' (the 2019 orthography) or 'legacy'.")));
	return ZARVO_RULES_NORM;
}

/* NULL: found from the name. */
static int32
sex_argument(FunctionCallInfo fcinfo, int n)
{
	const char *sex;

	if (PG_ARGISNULL(n))
		return ZARVO_SEX_AUTO;
	sex = utf8_argument(fcinfo, n);
	if (strcmp(sex, "m") == 0 || strcmp(sex, "M") == 0)
		return ZARVO_SEX_MALE;
	if (strcmp(sex, "f") == 0 || strcmp(sex, "F") == 0)
		return ZARVO_SEX_FEMALE;
	ereport(ERROR,
			(errcode(ERRCODE_INVALID_PARAMETER_VALUE),
			 errmsg("zarvo_ua: unknown sex \"%s\"", sex),
			 errhint("Use 'm', 'f' or NULL (found from the name).")));
	return ZARVO_SEX_AUTO;
}

/* Raises the SQL error of a code other than ZARVO_OK. */
static void
report(int32 code, const char *input)
{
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
 * The arguments of one call and a result buffer; a call that needs more
 * room is made again with a buffer of the size the library asked for.
 */
typedef struct Call
{
	int			kind;
	const char *texts[3];
	int32		case_number;
	int32		sex;
	int32		rules;
} Call;

enum
{
	kName, kNameParts, kTitle, kOffice
};

static int32
invoke(const Call *c, char *result, int32 *length)
{
	switch (c->kind)
	{
		case kName:
			return zarvo_name(NULL, c->texts[0], c->case_number, c->sex, c->rules, result, length);
		case kNameParts:
			return zarvo_name_parts(NULL, c->texts[0], c->texts[1], c->texts[2], c->case_number,
									c->sex, c->rules, result, length);
		case kTitle:
			return zarvo_title(NULL, c->texts[0], c->texts[1], c->case_number, c->rules, result,
							   length);
		default:
			return zarvo_office(NULL, c->texts[0], c->case_number, c->rules, result, length);
	}
}

static Datum
declined(const Call *c, const char *input)
{
	char		small[512];
	char	   *buffer = small;
	int32		length = sizeof small;
	int32		code = invoke(c, buffer, &length);

	if (code == ZARVO_E_BUFFER && length >= (int32) sizeof small)
	{
		int32		capacity = length + 1;

		buffer = palloc(capacity);
		length = capacity;
		code = invoke(c, buffer, &length);
	}
	if (code != ZARVO_OK)
		report(code, input);
	PG_RETURN_TEXT_P(server_text(buffer, length));
}

Datum
zarvo_name_sql(PG_FUNCTION_ARGS)
{
	Call		c = {kName};

	if (PG_ARGISNULL(0) || PG_ARGISNULL(1) || PG_ARGISNULL(3))
		PG_RETURN_NULL();
	c.texts[0] = utf8_argument(fcinfo, 0);
	c.sex = sex_argument(fcinfo, 2);
	c.rules = rules_argument(fcinfo, 3);
	c.case_number = case_argument(fcinfo, 1);
	return declined(&c, c.texts[0]);
}

Datum
zarvo_name_parts_sql(PG_FUNCTION_ARGS)
{
	Call		c = {kNameParts};

	if ((PG_ARGISNULL(0) && PG_ARGISNULL(1) && PG_ARGISNULL(2)) || PG_ARGISNULL(3) ||
		PG_ARGISNULL(5))
		PG_RETURN_NULL();
	for (int i = 0; i < 3; i++)
		c.texts[i] = utf8_argument(fcinfo, i);
	c.sex = sex_argument(fcinfo, 4);
	c.rules = rules_argument(fcinfo, 5);
	c.case_number = case_argument(fcinfo, 3);
	return declined(&c, psprintf("%s %s %s", c.texts[0], c.texts[1], c.texts[2]));
}

Datum
zarvo_title_sql(PG_FUNCTION_ARGS)
{
	Call		c = {kTitle};

	if (PG_ARGISNULL(0) || PG_ARGISNULL(1) || PG_ARGISNULL(3))
		PG_RETURN_NULL();
	c.texts[0] = utf8_argument(fcinfo, 0);
	c.texts[1] = utf8_argument(fcinfo, 2);
	c.rules = rules_argument(fcinfo, 3);
	c.case_number = case_argument(fcinfo, 1);
	return declined(&c, psprintf("%s %s", c.texts[0], c.texts[1]));
}

Datum
zarvo_office_sql(PG_FUNCTION_ARGS)
{
	Call		c = {kOffice};

	c.texts[0] = utf8_argument(fcinfo, 0);
	c.rules = rules_argument(fcinfo, 2);
	c.case_number = case_argument(fcinfo, 1);
	return declined(&c, c.texts[0]);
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
	report(sex, input);
	PG_RETURN_NULL();
}

Datum
zarvo_split_sql(PG_FUNCTION_ARGS)
{
	const char *input = utf8_argument(fcinfo, 0);
	int32		capacity = (int32) strlen(input) + 1;
	char	   *parts[3];
	int32		lengths[3];
	Datum		values[3];
	bool		nulls[3] = {false, false, false};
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
	code = zarvo_split(input, parts[0], &lengths[0], parts[1], &lengths[1], parts[2], &lengths[2]);
	if (code != ZARVO_OK)
		report(code, input);
	for (int i = 0; i < 3; i++)
		values[i] = PointerGetDatum(server_text(parts[i], lengths[i]));
	PG_RETURN_DATUM(HeapTupleGetDatum(heap_form_tuple(descriptor, values, nulls)));
}
