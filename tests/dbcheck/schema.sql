-- The schema the SQL checks run against: NOT NULL and nullable columns, a
-- date, a numeric, a bigint and a table whose name needs double quotes.
CREATE TABLE person (
    id      integer PRIMARY KEY,
    name    text NOT NULL,
    nick    varchar(20),
    born    date NOT NULL,
    balance numeric(10, 2) NOT NULL,
    big     bigint NOT NULL,
    active  boolean NOT NULL
);
CREATE TABLE "Order Line" (
    id     integer NOT NULL,
    item   text NOT NULL,
    qty    integer NOT NULL,
    note   text
);
CREATE VIEW person_names AS SELECT id, nick FROM person;
