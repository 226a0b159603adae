-- Tables and seed rows of the generated-code tests; loaded into a fresh
-- database for each template.
CREATE TABLE customer (
    id     integer PRIMARY KEY,
    name   text NOT NULL,
    email  text,
    joined timestamptz NOT NULL
);
CREATE TABLE archived_customer (LIKE customer);
CREATE TABLE orders (
    id          serial PRIMARY KEY,
    customer_id integer NOT NULL,
    item        text NOT NULL,
    qty         integer NOT NULL
);
CREATE TABLE tag (
    code  text PRIMARY KEY,
    label text NOT NULL
);
CREATE TABLE note (
    id   serial PRIMARY KEY,
    body text NOT NULL
);

INSERT INTO customer VALUES
    (1, 'Ann', 'ann@example.org', '2024-01-02 03:04:05+00'),
    (2, 'Bob', NULL,              '2023-06-30 12:00:00+00'),
    (3, 'Cid', 'cid@example.org', '2022-12-31 23:59:59+00');
INSERT INTO archived_customer VALUES
    (9, 'Old', 'old@example.org', '2001-01-01 00:00:00+00');
INSERT INTO orders (customer_id, item, qty) VALUES
    (1, 'apple', 2),
    (2, 'plum',  5),
    (1, 'pear',  1),
    (3, 'fig',   7),
    (1, 'kiwi',  3);
CREATE TABLE scratch_a (n integer NOT NULL);
CREATE TABLE scratch_b (n integer NOT NULL);
INSERT INTO scratch_a VALUES (1), (2);
INSERT INTO scratch_b VALUES (3);
-- A quoted, mixed-case table name: the SQL must reach the server as written.
CREATE TABLE "Order" (id integer NOT NULL);
INSERT INTO "Order" VALUES (1), (2);
