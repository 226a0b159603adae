-- The demo's tables and a few rows: psql -f schema.sql
CREATE TABLE customer (
    id     integer PRIMARY KEY,
    name   text NOT NULL,
    email  text,
    joined timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE order_line (
    id   serial PRIMARY KEY,
    item text NOT NULL,
    qty  integer NOT NULL
);

INSERT INTO customer (id, name, email, joined) VALUES
    (1, 'Ann', 'ann@example.org', '2024-01-02 03:04:05+00'),
    (2, 'Bob', NULL,              '2023-06-30 12:00:00+00');
INSERT INTO order_line (item, qty) VALUES
    ('apple', 2),
    ('pear',  1),
    ('apple', 3);
