package demo;

import config.ApplicationConfiguration;
import java.util.*;
import org.springframework.context.annotation.AnnotationConfigApplicationContext;
import org.springframework.jdbc.core.JdbcTemplate;

// Runs the generated service class Persons against the test database, with
// its JdbcTemplate injected by Spring: one check per kind of method.
public class PersonsCheck {
    static int failures = 0;

    static void expect(String what, Object got, Object want) {
        if (Objects.equals(String.valueOf(got), String.valueOf(want))) {
            System.out.println("  ok: " + what);
        } else {
            System.out.println("  FAIL: " + what + ": got " + got + ", want " + want);
            failures++;
        }
    }

    static void expectRejected(String what, Runnable call) {
        try {
            call.run();
            expect(what, "no exception", "IllegalArgumentException");
        } catch (IllegalArgumentException e) {
            expect(what, e.getMessage().endsWith(" is not an SQL name"), true);
        }
    }

    public static void main(String[] args) {
        AnnotationConfigApplicationContext context =
            new AnnotationConfigApplicationContext(ApplicationConfiguration.class, Persons.class, quiet.Quiet.class);
        Persons p = context.getBean(Persons.class);
        JdbcTemplate db = context.getBean(JdbcTemplate.class);

        expect("single record", p.personById(2), "{2 Bob 2023-06-30}");
        expect("single built-in value", p.customerName(3), "Cid");
        expect("single value over an injected table name", p.countWhere("customer", 2), 2);
        expect("an injected dotted name", p.countWhere("public.customer", 2), 2);
        // Spliced into the SQL, the first name would count every row whatever minid says.
        expectRejected("an injected name that is SQL text", () -> p.countWhere("customer where id >= ? or true --", 99));
        expectRejected("an injected name that is two statements", () -> p.countWhere("customer; drop table customer", 0));
        expect("the rejected names left customer alone", db.queryForObject("select count(*) from customer", Integer.class), 3);
        expect("list of records", p.people(), "[{1 Ann 2024-01-02}, {2 Bob 2023-06-30}, {3 Cid 2022-12-31}]");
        expect("list of built-in values", p.names(), "[Ann, Bob, Cid]");
        expect("map: the later row of a key wins", new TreeMap<>(p.itemByCustomer()), "{1=kiwi, 2=plum, 3=fig}");
        expect("map of record lists in query order", new TreeMap<>(p.itemsByCustomer()),
            "{1=[{apple 2}, {pear 1}, {kiwi 3}], 2=[{plum 5}], 3=[{fig 7}]}");
        expect("map of built-in lists", new TreeMap<>(p.qtysByCustomer()), "{1=[2, 1, 3], 2=[5], 3=[7]}");

        p.addNotes(Arrays.asList(new Persons.Note("batch from the check"), new Persons.Note("batch from the check")));
        expect("batch stores every element",
            db.queryForObject("select count(*) from note where body = 'batch from the check'", Integer.class), 2);
        p.addNote("single from the check");
        expect("update with parameters",
            db.queryForObject("select count(*) from note where body = 'single from the check'", Integer.class), 1);
        quiet.Quiet q = context.getBean(quiet.Quiet.class);
        expect("SQL with backslashes and a quoted table name", q.escapes(), "a\tb\\d2");
        expect("the same with an injected name", q.escapesIn("customer"), "a\tb\\d3");
        q.keepOnly(Arrays.asList("scratch_a"), 1);
        expect("a batch of injected names", db.queryForObject("select count(*) from scratch_a where n <> 1", Integer.class), 0);
        expectRejected("a batch with a name that is SQL text", () -> q.keepOnly(Arrays.asList("scratch_a; drop table scratch_a"), 1));
        expect("a record without members", new quiet.Quiet.Empty(), "{}");
        p.clearScratch();
        expect("execute without parameters", db.queryForObject("select count(*) from scratch_b", Integer.class), 0);

        context.close();
        if (failures > 0) {
            System.exit(1);
        }
    }
}
