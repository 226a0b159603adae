
package demo;

import config.ApplicationConfiguration;
import org.springframework.beans.factory.annotation.Autowired;
import org.springframework.boot.autoconfigure.SpringBootApplication;
import org.springframework.boot.CommandLineRunner;
import org.springframework.boot.SpringApplication;
import java.util.*;
import demo.Persons.Person;import demo.Persons.OrderLine;import demo.Persons.Note;

@SpringBootApplication
public class PersonsRun implements CommandLineRunner {
	@Autowired Persons service;

	public static void main(String[] args) {
		SpringApplication app=new SpringApplication(PersonsRun.class,ApplicationConfiguration.class);
		app.run(args);
	}

	@Override
	public void run(String... strings) throws Exception {
		// System.out.println("--- start ---");
		System.out.println();
		System.out.print("demo.PersonById\t");
		runPersonById();
		System.out.println();
		System.out.print("demo.CustomerName\t");
		runCustomerName();
		System.out.println();
		System.out.print("demo.People\t");
		runPeople();
		System.out.println();
		System.out.print("demo.Names\t");
		runNames();
		System.out.println();
		System.out.print("demo.ItemByCustomer\t");
		runItemByCustomer();
		System.out.println();
		System.out.print("demo.ItemsByCustomer\t");
		runItemsByCustomer();
		System.out.println();
		System.out.print("demo.AddNotes\t");
		runAddNotes();
		System.out.println();
		System.out.print("demo.AddNote\t");
		runAddNote();
		// System.out.println("--- end ---");
	}

	void runPersonById() {
		Integer id = 3;
		// SE-JAVARUN-02
		Person _result = service.personById(id);
		System.out.printf("%s",_result);
	}

	void runCustomerName() {
		Integer id = 1;
		// SE-JAVARUN-02
		String _result = service.customerName(id);
		System.out.printf("%s",_result);
	}

	void runPeople() {


		// SE-JAVARUN-02
		List<Person> _result = service.people();
		System.out.printf("%s",_result);
	}

	void runNames() {


		// SE-JAVARUN-02
		List<String> _result = service.names();
		System.out.printf("%s",_result);
	}

	void runItemByCustomer() {


		// SE-JAVARUN-03
		Map<Integer, String> _result = service.itemByCustomer();
		System.out.printf("%d customers", _result.size());
		// for (Map.Entry<Integer, String> _entry : _result.entrySet()) {
		//	System.out.printf("%s->%s\n", _entry.getKey(), _entry.getValue());
		// }
	}

	void runItemsByCustomer() {


		// SE-JAVARUN-04
		Map<Integer, List<OrderLine>> _result = service.itemsByCustomer();
		// for (Map.Entry<Integer, List<OrderLine>> _entry : _result.entrySet()) {
		//	System.out.printf("%s->%s\n", _entry.getKey(), _entry.getValue());
		// }
	}

	void runAddNotes() {
		List<Note> notes = Arrays.asList(new Note("batch from Java"));
		// SE-JAVARUN-01
		service.addNotes(notes);
		System.out.println("Function returns void.");
	}

	void runAddNote() {
		String body = "note from Java";
		// SE-JAVARUN-01
		service.addNote(body);
		System.out.println("Function returns void.");
	}
}

