package org.springframework.boot;

import org.springframework.context.ConfigurableApplicationContext;
import org.springframework.context.annotation.AnnotationConfigApplicationContext;

// Stand-in for Spring Boot's SpringApplication, as far as the generated
// runners use it: an annotation-configured context over the given classes,
// whose CommandLineRunner beans then run with the program's arguments.
public class SpringApplication {
    private final Class<?>[] primarySources;

    public SpringApplication(Class<?>... primarySources) {
        this.primarySources = primarySources;
    }

    public ConfigurableApplicationContext run(String... args) {
        AnnotationConfigApplicationContext context = new AnnotationConfigApplicationContext(primarySources);
        for (CommandLineRunner runner : context.getBeansOfType(CommandLineRunner.class).values()) {
            try {
                runner.run(args);
            } catch (Exception e) {
                throw new IllegalStateException("Failed to execute CommandLineRunner", e);
            }
        }
        return context;
    }
}
