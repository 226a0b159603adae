package org.springframework.boot;

// Stand-in for Spring Boot's CommandLineRunner (Debian ships no Spring Boot):
// a bean that runs with the program's arguments once the context is up.
public interface CommandLineRunner {
    void run(String... args) throws Exception;
}
