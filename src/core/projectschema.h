#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

// The file format of a project (".VJM"): its tables in the order they are
// created. Declared types are part of the format and are kept as older
// versions wrote them ("INTERGER", "VCHAR"), so files open in both directions.
namespace ProjectSchema {

// The table names, in creation order.
QStringList tableNames();

// "CREATE TABLE IF NOT EXISTS <table> (...)" for one table of the schema;
// empty for a name that is not part of it.
QString createStatement(const QString &table);

} // namespace ProjectSchema

// Creates every missing table of the schema on the query's connection, in
// order, then every missing index; true when every table statement
// succeeded. It stops at the first statement the file itself refuses, which
// the query then reports; the file stays as it was. The caller commits.
bool createProjectSchema(QSqlQuery &query);
